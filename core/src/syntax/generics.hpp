// Generics and where clauses, and their split for an impl header.
#pragma once

#include "base/vec.hpp"

#include "base/maybe.hpp"
#include "syntax/cursor.hpp"
#include "syntax/expr.hpp"
#include "syntax/node.hpp"
#include "base/one_of.hpp"
#include "syntax/path.hpp"
#include "syntax/ty.hpp"

namespace quorbet::syntax {

// `LifetimeParam` (`'a: 'b + 'c`) lives in syntax/ty.hpp, since `for<...>` uses it too.

// `T: Bound = Default`
struct TypeParamNode {
    TokenStream attrs;  // outer attributes of the parameter, as written
    IdentNode ident;
    Maybe<Token> colon;
    Punctuated<TypeParamBound> bounds;
    Maybe<Token> eq;
    Box<TypeNode> default_type;  // set exactly when `eq` is

    // From the first attribute or the identifier to the last token as printed.
    [[nodiscard]] SpanRange span_range() const;

    TypeParamNode() = default;
    // Out of line, compiled once rather than in every source that copies or drops one.
    // Nothing assigns over one, so neither assignment is compiled at all.
    TypeParamNode(const TypeParamNode& other);
    TypeParamNode(TypeParamNode&& other) noexcept;
    TypeParamNode& operator=(const TypeParamNode& other) = delete;
    TypeParamNode& operator=(TypeParamNode&& other) = delete;
    ~TypeParamNode();
};

// `const N: usize = 3`
struct ConstParam {
    TokenStream attrs;
    Token const_token;
    IdentNode ident;
    Token colon;
    TypeNode ty;
    Maybe<Token> eq;
    Maybe<ExprNode> default_value;  // set exactly when `eq` is
};

struct GenericParam {
    OneOf<LifetimeParam, TypeParamNode, ConstParam> value;

    GenericParam() = default;
    // One constructor per form, out of line like the members below.
    explicit GenericParam(LifetimeParam&& form);
    explicit GenericParam(TypeParamNode&& form);
    explicit GenericParam(ConstParam&& form);
    // Out of line, so that a source moving or dropping a GenericParam does not compile the
    // whole tree of forms below it again.
    GenericParam(const GenericParam& other);
    GenericParam(GenericParam&& other) noexcept;
    GenericParam& operator=(const GenericParam& other);
    GenericParam& operator=(GenericParam&& other) noexcept;
    ~GenericParam();
};

// `'a: 'b + 'c`
struct PredicateLifetime {
    LifetimeNode lifetime;
    Token colon;
    Punctuated<LifetimeNode> bounds;

    PredicateLifetime() = default;
    // Out of line, compiled once rather than in every source that copies or drops one.
    // Nothing assigns over one, so neither assignment is compiled at all.
    PredicateLifetime(const PredicateLifetime& other);
    PredicateLifetime(PredicateLifetime&& other) noexcept;
    PredicateLifetime& operator=(const PredicateLifetime& other) = delete;
    PredicateLifetime& operator=(PredicateLifetime&& other) = delete;
    ~PredicateLifetime();
};
// `T: Bound`, `for<'a> F: Fn(&'a u8)`
struct PredicateType {
    Maybe<BoundLifetimes> lifetimes;
    TypeNode bounded_ty;
    Token colon;
    Punctuated<TypeParamBound> bounds;

    PredicateType() = default;
    // Out of line, compiled once rather than in every source that copies or drops one.
    // Nothing assigns over one, so neither assignment is compiled at all.
    PredicateType(const PredicateType& other);
    PredicateType(PredicateType&& other) noexcept;
    PredicateType& operator=(const PredicateType& other) = delete;
    PredicateType& operator=(PredicateType&& other) = delete;
    ~PredicateType();
};
struct WherePredicateNode {
    TokenStream attrs;  // outer attributes of the predicate, as written
    OneOf<PredicateLifetime, PredicateType> value;

    WherePredicateNode() = default;
    // Out of line, so that a source moving or dropping a WherePredicateNode does not compile the
    // whole tree of forms below it again.
    WherePredicateNode(const WherePredicateNode& other);
    WherePredicateNode(WherePredicateNode&& other) noexcept;
    WherePredicateNode& operator=(const WherePredicateNode& other);
    WherePredicateNode& operator=(WherePredicateNode&& other) noexcept;
    ~WherePredicateNode();

    [[nodiscard]] SpanRange span_range() const;
};

struct WhereClauseNode {
    Token where_token;
    Punctuated<WherePredicateNode> predicates;  // may be empty, may have a trailing `,`

    [[nodiscard]] SpanRange span_range() const;

    WhereClauseNode() = default;
    // Out of line, compiled once rather than in every source that copies or drops one.
    // Nothing assigns over one, so neither assignment is compiled at all.
    WhereClauseNode(const WhereClauseNode& other);
    WhereClauseNode(WhereClauseNode&& other) noexcept;
    WhereClauseNode& operator=(const WhereClauseNode& other) = delete;
    WhereClauseNode& operator=(WhereClauseNode&& other) = delete;
    ~WhereClauseNode();
};

struct GenericsNode {
    Maybe<Token> lt;  // absent when the item has no `<...>`
    Punctuated<GenericParam> params;
    Maybe<Token> gt;
    Maybe<WhereClauseNode> where_clause;  // set by the item's parser

    [[nodiscard]] bool empty() const { return params.empty(); }
    // The type parameters, in declaration order.
    [[nodiscard]] Vec<const TypeParamNode*> type_params() const;

    GenericsNode() = default;
    // Out of line, compiled once rather than in every source that copies or drops one.
    // Nothing assigns a copy over one, so that assignment is not compiled at all.
    GenericsNode(const GenericsNode& other);
    GenericsNode(GenericsNode&& other) noexcept;
    GenericsNode& operator=(const GenericsNode& other) = delete;
    GenericsNode& operator=(GenericsNode&& other) noexcept;
    ~GenericsNode();
};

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
