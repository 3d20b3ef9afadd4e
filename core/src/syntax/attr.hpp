// Outer attributes `#[path args]` with every token they were written with, and the
// identifier rule of item, field and variant names.
#pragma once

#include <cstdint>

#include "base/maybe.hpp"
#include "base/string.hpp"
#include "syntax/cursor.hpp"
#include "syntax/expr.hpp"
#include "syntax/path.hpp"
#include "syntax/ty.hpp"  // completes the types that paths hold; declares their printers
#include "syntax/token.hpp"
#include "base/vec.hpp"

namespace quorbet::syntax {

// What follows an attribute's path: nothing (`#[path]`), a delimited group
// (`#[path(...)]`, `#[path[...]]`, `#[path{...}]`), or `= value`, where the value is
// one expression up to the closing bracket.
enum class AttrForm : std::uint8_t { Word, Delimited, NameValue };

struct AttributeNode {
    Token pound;   // `#`
    Token bracket; // the Open token of `[...]`
    // The Open token of an invisible group around everything inside the brackets,
    // as `#[$m]` with a `$m:meta` fragment gives it.
    Maybe<Token> group;
    // The Open token of an invisible group around the path alone, as `#[$p(...)]`
    // with a `$p:path` fragment gives it. The meta model keeps both groups; the
    // attribute prints without them, as syn does.
    Maybe<Token> path_group;
    PathNode path;
    AttrForm form = AttrForm::Word;
    Token eq;  // a name-value's `=`
    // A delimited form's group, delimiters included, or a name-value's value: every
    // token as written.
    TokenStream args;
    // A name-value's value as syn's tree holds it: when a literal (seen through
    // invisible groups, a `-` joined to a number) is the whole value, as a
    // `$l:literal` or `$e:expr` fragment `#[doc = ⟦"x"⟧]` gives, the literal's tokens
    // alone; otherwise the expression as `parse_expr` keeps it.
    TokenStream view;

    // From `#` to `]`.
    [[nodiscard]] SpanRange span_range() const { return {pound.span, bracket.span}; }
    // The attribute as compact source text, `#[quorbet(rename = foo)]`, for messages.
    [[nodiscard]] String debug_string() const;
    [[nodiscard]] bool is_word() const { return form == AttrForm::Word; }
};

// Zero or more outer attributes, appended to `attrs`. `#` must be followed by a
// bracket group; inner attributes (`#![...]`) are not part of a derive input.
void parse_outer_attrs(Cursor& c, Vec<AttributeNode>& attrs);

// An identifier that is not a keyword (a raw identifier always is one), as item,
// field and variant names need, read into `ident`; "expected identifier, found
// keyword `fn`" otherwise.
void parse_ident(Cursor& c, IdentNode& ident);

void to_tokens(const AttributeNode& attr, TokenStream& out);
// Defined with the item printers (debug_items.cpp), out of users' builds.
void to_tokens(const Vec<AttributeNode>& attrs, TokenStream& out);

// Compact source text of tokens for messages: no space inside delimiters, before
// `,`, `;` or `:`, after a joint punct or between a word and its group; invisible
// groups are not shown.
[[nodiscard]] String compact_text(const TokenStream& tokens);

}  // namespace quorbet::syntax
