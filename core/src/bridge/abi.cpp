// The C ABI entries the proc macro uses.
#include "bridge/format.hpp"
#include "bridge/guard.hpp"
#include "expand.hpp"
#include "quorbet/bridge.h"
#include "base/string.hpp"
#include "base/vec.hpp"

using quorbet::bridge::detail::guarded;
using quorbet::bridge::detail::reply;

// Input records are decoded, expanded and encoded again inside `guarded`, so a null `out` returns
// before the body runs and an exception becomes a status with a message.
extern "C" int32_t quorbet_expand(uint32_t derive, const uint8_t* in, size_t in_len,
                                  quorbet_buffer* out) {
    return guarded(out, [&]() -> int32_t {
        const auto kind = quorbet::derive_kind_from_number(derive);
        if (!kind) {
            return reply(out, QUORBET_ABANDONED, "quorbet internal error: unknown derive ",
                         quorbet::to_string(derive));
        }
        // Null with length 0 goes on to `decode_input`, which finds no version byte and reports
        // "bad bridge input: version".
        if (in == nullptr && in_len != 0) {
            return reply(out, QUORBET_ABANDONED, "quorbet internal error: no input");
        }
        const quorbet::bridge::DecodeResult input = quorbet::bridge::decode_input(in, in_len);
        if (!input.error.empty()) {
            return reply(out, QUORBET_ABANDONED, "quorbet internal error: ", input.error);
        }
        const quorbet::Vec<uint8_t> bytes =
            quorbet::bridge::encode_output(quorbet::expand(*kind, input.tokens));
        // `reply` copies the bytes, so `bytes` may die on return.
        return reply(out, QUORBET_OK,
                     quorbet::Str(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    });
}

// Pairs with the `std::malloc` in `fill`; a null `ptr` from an empty reply is fine.
extern "C" void quorbet_free(quorbet_buffer buffer) { std::free(buffer.ptr); }
