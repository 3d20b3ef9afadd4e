// Writing generated code in place, and the small pieces several generators emit: string
// literals made from names, a field's local and the unknown-keyword error.
#pragma once

#include "base/str.hpp"
#include "base/string.hpp"
#include "base/vec.hpp"
#include "model/field.hpp"
#include "syntax/path.hpp"
#include "syntax/token.hpp"

namespace quorbet::codegen {

// `"text"` at the call site: `out << StringLit{name}`.
struct StringLit {
    Str text;
};
// `__field_NAME`, the local that gathers the value of the field or magic field named
// `ident`, at the call site. No path of the user's (a `with` function named like the
// field) and no other name of the generated code (`__errors`) can be it.
struct FieldLocal {
    const syntax::IdentNode& ident;
};

// Generated code written in place, piece by piece: `out << "impl" << ident << "{"`.
// Rust text is lexed with the call-site span; tokens are spliced as they are. A call
// per piece costs less to compile than the list of parts `quote_into` takes.
syntax::TokenStream& operator<<(syntax::TokenStream& out, const char* rust);
syntax::TokenStream& operator<<(syntax::TokenStream& out, Str rust);
syntax::TokenStream& operator<<(syntax::TokenStream& out, const syntax::Token& token);
syntax::TokenStream& operator<<(syntax::TokenStream& out, const syntax::TokenStream& tokens);
syntax::TokenStream& operator<<(syntax::TokenStream& out, StringLit lit);
syntax::TokenStream& operator<<(syntax::TokenStream& out, FieldLocal local);
// Rust text with `span` instead of the call site.
void spanned(syntax::TokenStream& out, syntax::Span span, Str rust);

// `"a" , "b"` (or with another separator) at the call site, in order.
void string_literals(const Vec<String>& texts, char separator, syntax::TokenStream& out);
// The pattern of a member's match arm: `"name"`, or with its aliases `"name" | "tbl"`.
void key_pattern(const model::Keys& member, syntax::TokenStream& out);
// `::quorbet::Error::unknown_field ( __other )`, or with the known keywords as
// alternatives: `::quorbet::Error::unknown_field_with_alts ( __other , & [ "a" , "b" ] )`.
void unknown_keyword_error(const Vec<String>& known, syntax::TokenStream& out);

}  // namespace quorbet::codegen
