// Small pieces of generated code that several generators emit: string literals made
// from names, and the unknown-keyword error. Each is appended in place.
#pragma once

#include "base/str.hpp"
#include "base/string.hpp"
#include "base/vec.hpp"
#include "model/field.hpp"
#include "syntax/token.hpp"

namespace quorbet::codegen {

// Generated code written in place, piece by piece: `out << "impl" << ident << "{"`.
// Rust text is lexed with the call-site span; tokens are spliced as they are. One call
// per piece costs less to compile than a list of parts built for `quote_into`.
syntax::TokenStream& operator<<(syntax::TokenStream& out, const char* rust);
syntax::TokenStream& operator<<(syntax::TokenStream& out, Str rust);
syntax::TokenStream& operator<<(syntax::TokenStream& out, const syntax::Token& token);
syntax::TokenStream& operator<<(syntax::TokenStream& out, const syntax::TokenStream& tokens);
// Rust text with `span` instead of the call site.
void spanned(syntax::TokenStream& out, syntax::Span span, Str rust);

// `"text"` at the call site.
void string_literal(Str text, syntax::TokenStream& out);
// `"a" , "b"` (or with another separator) at the call site, in order.
void string_literals(const Vec<String>& texts, char separator, syntax::TokenStream& out);
// The pattern of a member's match arm: `"name"`, or with its aliases `"name" | "tbl"`.
void key_pattern(const model::Keys& member, syntax::TokenStream& out);
// `::quorbet::Error::unknown_field ( __other )`, or with the known keywords as
// alternatives: `::quorbet::Error::unknown_field_with_alts ( __other , & [ "a" , "b" ] )`.
void unknown_keyword_error(const Vec<String>& known, syntax::TokenStream& out);

}  // namespace quorbet::codegen
