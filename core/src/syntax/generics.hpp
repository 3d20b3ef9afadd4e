// Generics and where clauses, and their split for an impl header.
#pragma once

#include <utility>

#include "base/vec.hpp"

#include "base/maybe.hpp"
#include "syntax/cursor.hpp"
#include "syntax/expr.hpp"
#include "syntax/node.hpp"
#include "base/one_of.hpp"
#include "syntax/path.hpp"
#include "syntax/ty.hpp"

namespace quorbet::syntax {

// `'a: 'b + 'c`
struct LifetimeParam {
    TokenStream attrs;  // outer attributes of the parameter, as written
    LifetimeNode lifetime;
    TokenStream bounds;  // `: 'b + 'c` as syn prints it: nothing for `'a` or `'a:`
};

// `T: Bound = Default`
struct TypeParamNode {
    TokenStream attrs;  // outer attributes of the parameter, as written
    IdentNode ident;
    Maybe<Token> colon;
    TokenStream bounds;  // as syn prints them, `+` separators included
    Maybe<Token> eq;
    TypeNode default_type;  // empty unless `eq` is set

    // From the first attribute or the identifier to the last token as printed.
    [[nodiscard]] SpanRange span_range() const;
};

// `const N: usize = 3`
struct ConstParam {
    TokenStream attrs;
    Token const_token;
    IdentNode ident;
    Token colon;
    TypeNode ty;
    Maybe<Token> eq;
    ExprNode default_value;  // empty unless `eq` is set
};

struct GenericParam {
    OneOf<LifetimeParam, TypeParamNode, ConstParam> value;

    GenericParam() = default;
    explicit GenericParam(LifetimeParam&& form) : value(std::move(form)) {}
    explicit GenericParam(TypeParamNode&& form) : value(std::move(form)) {}
    explicit GenericParam(ConstParam&& form) : value(std::move(form)) {}
};

// `T: Bound`, `for<'a> F: Fn(&'a u8)`, `'a: 'b`, with its outer attributes: the tokens
// syn prints for it.
struct WherePredicateNode {
    TokenStream tokens;

    [[nodiscard]] SpanRange span_range() const;
};

struct WhereClauseNode {
    Token where_token;
    Punctuated<WherePredicateNode> predicates;  // may be empty, may have a trailing `,`

    [[nodiscard]] SpanRange span_range() const;
};

struct GenericsNode {
    Maybe<Token> lt;  // absent when the item has no `<...>`
    Punctuated<GenericParam> params;
    Maybe<Token> gt;
    Maybe<WhereClauseNode> where_clause;  // set by the item's parser

    [[nodiscard]] bool empty() const { return params.empty(); }
};

// Adds `bound` to the bounds of `param`, after a `+` where one is needed (with a
// made `:` when it has none): the impl bounds of generated code.
void add_trait_bound(TypeParamNode& param, const PathNode& bound);

// `<...>` after an item's name (an empty node if absent); the where clause is read
// separately, where the item puts it, and stored by the caller in `where_clause`.
[[nodiscard]] GenericsNode parse_generics(Cursor& c);
// `where ...` up to a `{`, `;`, or the end (nothing if the cursor is not at `where`).
[[nodiscard]] Maybe<WhereClauseNode> parse_where_clause(Cursor& c);
// One predicate, with its attributes.
[[nodiscard]] WherePredicateNode parse_where_predicate(Cursor& c);

// Printers, as syn prints these nodes: `<...>` with lifetimes first and nothing for
// empty generics (no where clause); a where clause without predicates prints nothing;
// `T:` without bounds prints as `T`.
void to_tokens(const GenericsNode& node, TokenStream& out);
void to_tokens(const GenericParam& node, TokenStream& out);
void to_tokens(const LifetimeParam& node, TokenStream& out);
void to_tokens(const TypeParamNode& node, TokenStream& out);
void to_tokens(const ConstParam& node, TokenStream& out);
void to_tokens(const WhereClauseNode& node, TokenStream& out);
void to_tokens(const WherePredicateNode& node, TokenStream& out);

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
