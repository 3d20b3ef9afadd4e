// The bridge byte format (documented in include/quorbet/bridge.h): decoding the
// shim's input records into a token stream and encoding output token streams.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/string.hpp"
#include "syntax/token.hpp"
#include "base/vec.hpp"

namespace quorbet::bridge {

// A decoded input stream, or why the bytes are not valid input records.
struct DecodeResult {
    syntax::TokenStream tokens;
    String error;  // empty on success
};

// Every token but Close gets span and origin equal to its record id (1, 2, ...).
[[nodiscard]] DecodeResult decode_input(const std::uint8_t* data, std::size_t len);

// Input records for `tokens` (the shim's side of the format; used by tests and tools).
[[nodiscard]] Vec<std::uint8_t> encode_input(const syntax::TokenStream& tokens);

// Output records: a leaf with an origin travels as COPY, everything else with its span.
[[nodiscard]] Vec<std::uint8_t> encode_output(const syntax::TokenStream& tokens);

}  // namespace quorbet::bridge
