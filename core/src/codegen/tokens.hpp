// Small pieces of generated code that several generators emit: string literals made
// from names, and the unknown-keyword error.
#pragma once

#include "base/str.hpp"
#include "base/string.hpp"
#include "syntax/token.hpp"
#include "base/vec.hpp"

namespace quorbet::codegen {

// `"text"` at the call site.
[[nodiscard]] syntax::TokenStream string_literal(Str text);
// `"a" , "b"` (or with another separator) at the call site, in order.
[[nodiscard]] syntax::TokenStream string_literals(const Vec<String>& texts, Str separator);
// The pattern of a key's match arm: `"name"`, or with its aliases `"name" | "tbl"`.
[[nodiscard]] syntax::TokenStream key_pattern(Str name, const Vec<String>& aliases);
// `::quorbet::Error::unknown_field ( __other )`, or with the known keywords as
// alternatives: `::quorbet::Error::unknown_field_with_alts ( __other , & [ "a" , "b" ] )`.
[[nodiscard]] syntax::TokenStream unknown_keyword_error(const Vec<String>& known);

}  // namespace quorbet::codegen
