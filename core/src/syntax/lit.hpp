// Literal nodes: a literal token, `true`/`false`, or a negative number (`-` joined
// with an integer or float literal), with its kind and its decoded value.
#pragma once

#include <cstdint>

#include "base/maybe.hpp"
#include "base/str.hpp"
#include "base/string.hpp"
#include "syntax/token.hpp"

namespace quorbet::syntax {

// The syntax model's eight literal kinds.
enum class LitKind : std::uint8_t { Str, ByteStr, Byte, Char, Int, Float, Bool, Verbatim };

// The name of a literal kind as error messages write it ("string", "int", ...).
[[nodiscard]] Str lit_kind_name(LitKind kind);

struct LitNode {
    LitKind kind = LitKind::Verbatim;
    String text;  // source text, `-` included for a negative number
    SpanRange span;

    [[nodiscard]] SpanRange span_range() const { return span; }

    // Builds a literal node from one literal token (or a `true`/`false` identifier);
    // any other token gives a Verbatim node with the token's text.
    [[nodiscard]] static LitNode from_token(const Token& token);
    // A negative number: `minus` is the `-` punct, `number` the literal after it. The
    // node spans both; it is Verbatim unless `number` is an integer or a float.
    [[nodiscard]] static LitNode negative(const Token& minus, const Token& number);

    // The unescaped contents of a string literal (normal or raw), without quotes and
    // suffix; nothing for any other kind or an invalid escape.
    [[nodiscard]] Maybe<String> string_value() const;
    // The character of a char literal, its escape decoded.
    [[nodiscard]] Maybe<char32_t> char_value() const;
    // The value of a boolean literal.
    [[nodiscard]] Maybe<bool> bool_value() const;
};

// Classifies the source text of one literal token. Numbers are integers unless a
// fraction, an exponent or an `f32`/`f64` suffix makes them floats; C strings and
// anything malformed are Verbatim.
[[nodiscard]] LitKind classify_literal(Str text);

}  // namespace quorbet::syntax
