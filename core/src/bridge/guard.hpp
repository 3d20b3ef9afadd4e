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

// Copies `bytes`, then `more`, into a malloc'd buffer for the caller: a message needs
// no string of its own to be put together. On allocation failure the buffer stays
// empty; the status still tells what happened.
inline void fill(quorbet_buffer* out, Str bytes, Str more = ""_s) noexcept {
    out->ptr = nullptr;
    out->len = 0;
    const std::size_t n = bytes.size() + more.size();
    if (n == 0) return;
    auto* p = static_cast<std::uint8_t*>(std::malloc(n));
    if (p == nullptr) return;
    if (!bytes.empty()) std::memcpy(p, bytes.data(), bytes.size());
    if (!more.empty()) std::memcpy(p + bytes.size(), more.data(), more.size());
    out->ptr = p;
    out->len = n;
}

inline std::int32_t reply(quorbet_buffer* out, std::int32_t status, Str bytes,
                          Str more = ""_s) noexcept {
    fill(out, bytes, more);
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
        return reply(out, QUORBET_ABANDONED, "quorbet internal error: ", e.what());
    } catch (...) {
        return reply(out, QUORBET_ABANDONED, "quorbet internal error: unknown exception");
    }
}

}  // namespace quorbet::bridge::detail
