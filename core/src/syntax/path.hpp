// Identifiers, lifetimes, paths with their generic arguments, and qualified selves.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "syntax/expr.hpp"
#include "syntax/node.hpp"
#include "syntax/token.hpp"

namespace quorbet::syntax {

struct TypeNode;
struct TypeParamBound;

struct IdentNode {
    Token token;  // an Ident token, kept whole so that emitting it copies the input

    [[nodiscard]] std::string_view text() const { return token.text; }
    [[nodiscard]] bool raw() const { return token.raw; }
    [[nodiscard]] SpanRange span_range() const { return SpanRange::of(token.span); }
    // Identifier equality: the same text and rawness, whatever the span.
    friend bool operator==(const IdentNode& a, const IdentNode& b) {
        return a.token.raw == b.token.raw && a.token.text == b.token.text;
    }
    friend bool operator!=(const IdentNode& a, const IdentNode& b) { return !(a == b); }
};

// `'a`: the joint `'` punct and the identifier.
struct LifetimeNode {
    Token apostrophe;
    IdentNode ident;

    [[nodiscard]] SpanRange span_range() const { return {apostrophe.span, ident.token.span}; }
};

struct ReturnType {
    TokenStream arrow;  // `->`, empty when no return type is written
    Box<TypeNode> ty;   // set exactly when `arrow` is not empty
};

// `Item = T`, `Item<'a> = T`, `N = 3`, `Item: Bound`.
struct AngleBracketedArgs;
struct AssocType {
    IdentNode ident;
    Box<AngleBracketedArgs> generics;
    Token eq;
    Box<TypeNode> ty;
};
struct AssocConst {
    IdentNode ident;
    Box<AngleBracketedArgs> generics;
    Token eq;
    ExprNode value;
};
struct Constraint {
    IdentNode ident;
    Box<AngleBracketedArgs> generics;
    Token colon;
    Punctuated<TypeParamBound> bounds;  // separated by `+`
};

struct GenericArgument {
    // A const argument is a literal, a negative literal, a block, or (ambiguous with
    // a type) a bare path, which parses as a type, as rustc and syn do.
    std::variant<LifetimeNode, Box<TypeNode>, ExprNode, AssocType, AssocConst, Constraint> value;
};

// `<A, B>`, optionally with the turbofish `::` before it.
struct AngleBracketedArgs {
    TokenStream colon2;  // `::`, or empty
    Token lt;
    Punctuated<GenericArgument> args;
    Token gt;
};

// `(A, B) -> R` in `Fn(A, B) -> R`.
struct ParenthesizedArgs {
    Token paren;  // the Open token of the group, for its span
    Punctuated<TypeNode> inputs;
    ReturnType output;
};

struct PathSegment {
    IdentNode ident;  // also `self`, `super`, `crate`, `Self`, `$crate`
    std::variant<std::monostate, AngleBracketedArgs, ParenthesizedArgs> arguments;
};

struct PathNode {
    TokenStream leading_colon;  // `::`, or empty
    Punctuated<PathSegment, TokenStream> segments;  // separated by `::`

    [[nodiscard]] SpanRange span_range() const;
    // True for a path of one segment without arguments and without a leading `::`.
    [[nodiscard]] bool is_ident() const;
    // The single identifier of such a path, else nullptr.
    [[nodiscard]] const IdentNode* get_ident() const;
    // Segment identifiers and leading `::` compared; arguments compared by their tokens.
    friend bool operator==(const PathNode& a, const PathNode& b);
    friend bool operator!=(const PathNode& a, const PathNode& b) { return !(a == b); }
};

// `<Q as Trait>::Name`: the type `Q`; the path holds the trait's segments and then
// the rest, and `position` is the number of segments that belong to the trait
// (0 for `<Q>::Name`).
struct QSelf {
    Token lt;
    Box<TypeNode> ty;
    std::size_t position = 0;
    Token as_token;  // kind Ident `as`; only meaningful when position > 0
    Token gt;
};

}  // namespace quorbet::syntax
