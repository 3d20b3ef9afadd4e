// Generics and where clauses, and their split for an impl header.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "syntax/cursor.hpp"
#include "syntax/expr.hpp"
#include "syntax/node.hpp"
#include "syntax/path.hpp"
#include "syntax/ty.hpp"

namespace quorbet::syntax {


// `'a: 'b + 'c`
struct LifetimeParam {
    TokenStream attrs;  // outer attributes of the parameter, as written
    LifetimeNode lifetime;
    std::optional<Token> colon;
    Punctuated<LifetimeNode> bounds;  // separated by `+`
};

// `T: Bound = Default`
struct TypeParamNode {
    TokenStream attrs;  // outer attributes of the parameter, as written
    IdentNode ident;
    std::optional<Token> colon;
    Punctuated<TypeParamBound> bounds;
    std::optional<Token> eq;
    Box<TypeNode> default_type;  // set exactly when `eq` is

    [[nodiscard]] SpanRange span_range() const;
};

// `const N: usize = 3`
struct ConstParam {
    TokenStream attrs;
    Token const_token;
    IdentNode ident;
    Token colon;
    TypeNode ty;
    std::optional<Token> eq;
    std::optional<ExprNode> default_value;
};

struct GenericParam {
    std::variant<LifetimeParam, TypeParamNode, ConstParam> value;
};

// `T: Bound`, `'a: 'b`, `for<'a> F: Fn(&'a u8)`, with outer attributes if written.
struct PredicateLifetime {
    LifetimeNode lifetime;
    Token colon;
    Punctuated<LifetimeNode> bounds;
};
struct PredicateType {
    std::optional<BoundLifetimes> lifetimes;
    TypeNode bounded_ty;
    Token colon;
    Punctuated<TypeParamBound> bounds;
};
struct WherePredicateNode {
    TokenStream attrs;
    std::variant<PredicateLifetime, PredicateType> value;

    [[nodiscard]] SpanRange span_range() const;
};

struct WhereClauseNode {
    Token where_token;
    Punctuated<WherePredicateNode> predicates;

    [[nodiscard]] SpanRange span_range() const;
};

struct GenericsNode {
    std::optional<Token> lt;  // absent when the item has no `<...>`
    Punctuated<GenericParam> params;
    std::optional<Token> gt;
    std::optional<WhereClauseNode> where_clause;

    [[nodiscard]] bool empty() const { return params.empty(); }
    // The type parameters, in declaration order.
    [[nodiscard]] std::vector<const TypeParamNode*> type_params() const;
};

// `<...>` after an item's name (nothing if absent); the where clause is read
// separately, where the item puts it.
[[nodiscard]] GenericsNode parse_generics(Cursor& c);
[[nodiscard]] std::optional<WhereClauseNode> parse_where_clause(Cursor& c);

void to_tokens(const GenericsNode& node, TokenStream& out);  // `<...>` as written, no where clause
void to_tokens(const WhereClauseNode& node, TokenStream& out);
void to_tokens(const WherePredicateNode& node, TokenStream& out);
void to_tokens(const TypeParamNode& node, TokenStream& out);

// The three pieces of an impl header, as syn's `split_for_impl` gives them:
// impl generics keep bounds but drop defaults; type generics are the parameter
// names only (`<'a, T, N>`); the where clause as written (empty if absent). Each is
// empty when there is nothing to write.
struct ImplGenerics {
    TokenStream impl_generics;
    TokenStream type_generics;
    TokenStream where_clause;
};
[[nodiscard]] ImplGenerics split_for_impl(const GenericsNode& generics);

}  // namespace quorbet::syntax
