// What every C ABI entry shares: output buffers that only quorbet_free releases, and
// a guard that turns every exception into an abandoned status with a message.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>

#include "base/abandon.hpp"
#include "quorbet/bridge.h"
#include "base/str.hpp"
#include "base/string.hpp"

namespace quorbet::bridge::detail {

// Copies `bytes` into a malloc'd buffer for the caller. On allocation failure the
// buffer stays empty; the status still tells what happened.
inline void fill(quorbet_buffer* out, Str bytes) noexcept {
    out->ptr = nullptr;
    out->len = 0;
    if (bytes.empty()) return;
    void* p = std::malloc(bytes.size());
    if (p == nullptr) return;
    std::memcpy(p, bytes.data(), bytes.size());
    out->ptr = static_cast<std::uint8_t*>(p);
    out->len = bytes.size();
}

inline std::int32_t reply(quorbet_buffer* out, std::int32_t status, Str bytes) noexcept {
    fill(out, bytes);
    return status;
}

// Runs `body`, which fills `out` and returns a status. No exception escapes: an
// abandoned expansion keeps its message (a broken invariant's, from invariant_failed,
// starts "quorbet internal error: "), anything else is an internal error too.
template <class Body>
std::int32_t guarded(quorbet_buffer* out, Body&& body) noexcept {
    if (out == nullptr) return QUORBET_ABANDONED;
    out->ptr = nullptr;
    out->len = 0;
    try {
        return body();
    } catch (const Abandon& e) {
        return reply(out, QUORBET_ABANDONED, e.message());
    } catch (const std::bad_alloc&) {
        return reply(out, QUORBET_ABANDONED, "quorbet: out of memory");
    } catch (const std::exception& e) {
        try {
            return reply(out, QUORBET_ABANDONED, String("quorbet internal error: ") + e.what());
        } catch (...) {
            return QUORBET_ABANDONED;
        }
    } catch (...) {
        return reply(out, QUORBET_ABANDONED, "quorbet internal error: unknown exception");
    }
}

}  // namespace quorbet::bridge::detail
