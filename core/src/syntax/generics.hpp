// Generics and where clauses, and their split for an impl header.
#pragma once

#include <cstdint>
#include <utility>

#include "base/vec.hpp"

#include "base/maybe.hpp"
#include "syntax/cursor.hpp"
#include "syntax/expr.hpp"
#include "syntax/node.hpp"
#include "syntax/path.hpp"
#include "syntax/ty.hpp"

namespace quorbet::syntax {

// `'a: 'b + 'c`, `T: Bound = Default` or `const N: usize = 3`: one record for the
// three kinds, the members of the other kinds left empty.
struct GenericParam {
    enum class Kind : std::uint8_t { Lifetime, Type, Const };
    Kind kind = Kind::Type;
    TokenStream attrs;      // outer attributes of the parameter, as written
    LifetimeNode lifetime;  // a lifetime parameter's
    Token const_token;      // a const parameter's `const`
    IdentNode ident;        // a type or const parameter's name
    Maybe<Token> colon;     // a type parameter's, if written; a const parameter's
    // As syn prints them, `+` separators included: a type parameter's bounds after its
    // colon; a lifetime parameter's `: 'b + 'c`, its colon included (nothing for `'a`
    // or `'a:`).
    TokenStream bounds;
    TypeNode ty;  // a const parameter's type
    Maybe<Token> eq;
    // After `eq`, as syn prints it: a type parameter's default type, a const
    // parameter's default expression; empty unless `eq` is set.
    TokenStream default_value;

    [[nodiscard]] bool is_lifetime() const { return kind == Kind::Lifetime; }
    [[nodiscard]] bool is_type() const { return kind == Kind::Type; }
    // A type parameter's span: from the first attribute or the identifier to the last
    // token as printed. Defined with the item printers (debug_items.cpp), out of
    // users' builds, as are the spans of where clauses and predicates.
    [[nodiscard]] SpanRange span_range() const;
};

// The parameter seen as one kind, as the generators and tests name it.
using LifetimeParam = GenericParam;
using TypeParamNode = GenericParam;
using ConstParam = GenericParam;

// `T: Bound`, `for<'a> F: Fn(&'a u8)`, `'a: 'b`, with its outer attributes: the tokens
// syn prints for it.
struct WherePredicateNode {
    TokenStream tokens;

    [[nodiscard]] SpanRange span_range() const;
};

// `where ...`, or nothing when the item writes no `where`.
struct WhereClauseNode {
    Maybe<Token> where_token;
    Punctuated<WherePredicateNode> predicates;  // may be empty, may have a trailing `,`

    [[nodiscard]] bool written() const { return where_token.has_value(); }

    [[nodiscard]] SpanRange span_range() const;
};

struct GenericsNode {
    Maybe<Token> lt;  // absent when the item has no `<...>`
    Punctuated<GenericParam> params;
    Maybe<Token> gt;
    WhereClauseNode where_clause;  // set by the item's parser

    [[nodiscard]] bool empty() const { return params.empty(); }
};

// Adds `bound` to the bounds of `param`, after a `+` where one is needed (with a
// made `:` when it has none): the impl bounds of generated code.
void add_trait_bound(TypeParamNode& param, const PathNode& bound);

// `<...>` after an item's name (`g` left empty if absent); the where clause is read
// separately, where the item puts it, and stored by the caller in `where_clause`.
void parse_generics(Cursor& c, GenericsNode& g);  // into an empty `g`
// `where ...` up to a `{`, `;`, or the end, read into an unwritten `w` (which stays
// so if the cursor is not at `where`).
void parse_where_clause(Cursor& c, WhereClauseNode& w);

// How the printers write a parameter: as written; as an impl header writes it, its
// default left out; or its name alone.
enum class ParamStyle : std::uint8_t { AsWritten, Impl, Names };

// Printers, as syn prints these nodes: `<...>` with lifetimes first and nothing for
// empty generics (no where clause); a where clause without predicates prints nothing;
// `T:` without bounds prints as `T`.
void to_tokens(const GenericsNode& node, TokenStream& out, ParamStyle style = ParamStyle::AsWritten);
void to_tokens(const GenericParam& node, TokenStream& out, ParamStyle style = ParamStyle::AsWritten);
void to_tokens(const WhereClauseNode& node, TokenStream& out);
inline void to_tokens(const WherePredicateNode& node, TokenStream& out) { out.append(node.tokens); }

// The three pieces of an impl header, exactly as syn's `split_for_impl` prints them:
// impl generics keep attributes and bounds but drop defaults; type generics are the
// parameter names only (`<'a, T, N>`); lifetimes come first in both; the where clause
// as written, or nothing when it has no predicates. Each is empty when there is
// nothing to write. Tokens made here (`,` after a moved lifetime) get the call site.
struct ImplGenerics {
    TokenStream impl_generics;
    TokenStream type_generics;
    TokenStream where_clause;
};
[[nodiscard]] ImplGenerics split_for_impl(const GenericsNode& generics);

}  // namespace quorbet::syntax
