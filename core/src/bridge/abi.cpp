// The C ABI: every entry catches everything, so no exception reaches the shim, and
// hands back a malloc'd buffer that only quorbet_free releases.
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "abandon.hpp"
#include "bridge/format.hpp"
#include "expand.hpp"
#include "quorbet/bridge.h"
#include "syntax/dump.hpp"
#include "syntax/lexer.hpp"

namespace {

// Copies `bytes` into a buffer the caller frees with quorbet_free. On allocation
// failure the buffer is empty; the status still tells what happened.
void fill(quorbet_buffer* out, const void* bytes, std::size_t len) {
    out->ptr = nullptr;
    out->len = 0;
    if (len == 0) return;
    void* p = std::malloc(len);
    if (p == nullptr) return;
    std::memcpy(p, bytes, len);
    out->ptr = static_cast<std::uint8_t*>(p);
    out->len = len;
}

int32_t abandoned(quorbet_buffer* out, const std::string& message) {
    fill(out, message.data(), message.size());
    return QUORBET_ABANDONED;
}

// Runs `body`, which fills `out` and returns a status, turning every exception
// into an abandoned status with a message.
template <class Body>
int32_t guarded(quorbet_buffer* out, Body&& body) noexcept {
    try {
        return body();
    } catch (const quorbet::Abandon& e) {
        return abandoned(out, e.message());
    } catch (const std::bad_alloc&) {
        static constexpr char kMsg[] = "quorbet: out of memory";
        fill(out, kMsg, sizeof kMsg - 1);
        return QUORBET_ABANDONED;
    } catch (const std::exception& e) {
        try {
            return abandoned(out, std::string("quorbet internal error: ") + e.what());
        } catch (...) {
            return QUORBET_ABANDONED;
        }
    } catch (...) {
        static constexpr char kMsg[] = "quorbet internal error: unknown exception";
        fill(out, kMsg, sizeof kMsg - 1);
        return QUORBET_ABANDONED;
    }
}

}  // namespace

extern "C" int32_t quorbet_expand(uint32_t derive, const uint8_t* in, size_t in_len,
                                  quorbet_buffer* out) {
    if (out == nullptr) return QUORBET_ABANDONED;
    out->ptr = nullptr;
    out->len = 0;
    return guarded(out, [&]() -> int32_t {
        const auto kind = quorbet::derive_kind_from_number(derive);
        if (!kind) return abandoned(out, "quorbet internal error: unknown derive " + std::to_string(derive));
        if (in == nullptr && in_len != 0) return abandoned(out, "quorbet internal error: no input");
        quorbet::bridge::DecodeResult input = quorbet::bridge::decode_input(in, in_len);
        if (!input.error.empty()) return abandoned(out, "quorbet internal error: " + input.error);
        const std::vector<uint8_t> bytes =
            quorbet::bridge::encode_output(quorbet::expand(*kind, input.tokens));
        fill(out, bytes.data(), bytes.size());
        return QUORBET_OK;
    });
}

extern "C" int32_t quorbet_lex_dump(const uint8_t* text, size_t len, quorbet_buffer* out) {
    if (out == nullptr) return QUORBET_ABANDONED;
    out->ptr = nullptr;
    out->len = 0;
    return guarded(out, [&]() -> int32_t {
        const std::string_view source(reinterpret_cast<const char*>(text), text ? len : 0);
        const quorbet::syntax::LexOutput lexed = quorbet::syntax::lex(source);
        if (lexed.error) {
            const auto at = quorbet::syntax::line_column(source, lexed.error->offset);
            return abandoned(out, std::to_string(at.line) + ":" + std::to_string(at.column) + ": " +
                                      lexed.error->message);
        }
        const std::string dump = quorbet::syntax::dump_tokens(lexed.tokens);
        fill(out, dump.data(), dump.size());
        return QUORBET_OK;
    });
}

extern "C" void quorbet_free(quorbet_buffer buffer) { std::free(buffer.ptr); }
