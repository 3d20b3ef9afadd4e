// Types as structured nodes, with every token they were parsed from, and the bounds
// that `impl`, `dyn` and generics share. The grammar and the way ambiguous input
// splits follow syn.
#pragma once


#include "base/maybe.hpp"
#include "syntax/cursor.hpp"
#include "syntax/expr.hpp"
#include "syntax/node.hpp"
#include "base/one_of.hpp"
#include "syntax/path.hpp"
#include "syntax/token.hpp"

namespace quorbet::syntax {

// `'a: 'b + 'c`, in generics and in `for<...>`.
struct LifetimeParam {
    TokenStream attrs;  // outer attributes of the parameter, as written
    LifetimeNode lifetime;
    Maybe<Token> colon;
    Punctuated<LifetimeNode> bounds;  // separated by `+`

    LifetimeParam() = default;
    // Out of line, compiled once rather than in every source that copies or drops one.
    // Nothing assigns over one, so neither assignment is compiled at all.
    LifetimeParam(const LifetimeParam& other);
    LifetimeParam(LifetimeParam&& other) noexcept;
    LifetimeParam& operator=(const LifetimeParam& other) = delete;
    LifetimeParam& operator=(LifetimeParam&& other) = delete;
    ~LifetimeParam();
};

// `for<'a, 'b>`
struct BoundLifetimes {
    Token for_token;
    Token lt;
    Punctuated<LifetimeParam> lifetimes;
    Token gt;

    BoundLifetimes() = default;
    // Out of line, compiled once rather than in every source that copies or drops one.
    // Nothing assigns over one, so neither assignment is compiled at all.
    BoundLifetimes(const BoundLifetimes& other);
    BoundLifetimes(BoundLifetimes&& other) noexcept;
    BoundLifetimes& operator=(const BoundLifetimes& other) = delete;
    BoundLifetimes& operator=(BoundLifetimes&& other) = delete;
    ~BoundLifetimes();
};

// `Trait`, `?Sized`, `for<'a> Fn(&'a T)`, `(Trait)`.
struct TraitBound {
    Maybe<Token> paren;  // Open token when written `(Trait)`
    Box<BoundLifetimes> lifetimes;  // empty unless `for<...>` is written
    Maybe<Token> maybe;  // the `?` of `?Sized`
    PathNode path;
};

struct TypeParamBound {
    // A verbatim bound is kept as tokens: `use<'a, T>` precise capturing, and the
    // const bounds `const Trait` and `[const] Trait`.
    OneOf<TraitBound, LifetimeNode, TokenStream> value;

    TypeParamBound() = default;
    // One constructor per form, out of line like the members below.
    explicit TypeParamBound(TraitBound&& form);
    explicit TypeParamBound(LifetimeNode&& form);
    explicit TypeParamBound(TokenStream&& form);
    // Out of line, so that a source moving or dropping a TypeParamBound does not compile the
    // whole tree of forms below it again.
    TypeParamBound(const TypeParamBound& other);
    TypeParamBound(TypeParamBound&& other) noexcept;
    TypeParamBound& operator=(const TypeParamBound& other);
    TypeParamBound& operator=(TypeParamBound&& other) noexcept;
    ~TypeParamBound();
};

struct TypePath {
    Box<QSelf> qself;  // empty unless written `<Q as Trait>::...` or `<Q>::...`
    PathNode path;
};
struct TypeReference {
    Token and_token;
    Maybe<LifetimeNode> lifetime;
    Maybe<Token> mutability;
    Box<TypeNode> elem;

    TypeReference() = default;
    // Out of line, compiled once rather than in every source that copies or drops one.
    // Nothing assigns over one, so neither assignment is compiled at all.
    TypeReference(const TypeReference& other);
    TypeReference(TypeReference&& other) noexcept;
    TypeReference& operator=(const TypeReference& other) = delete;
    TypeReference& operator=(TypeReference&& other) = delete;
    ~TypeReference();
};
struct TypePtr {
    Token star;
    Token const_or_mut;
    Box<TypeNode> elem;
};
struct TypeSlice {
    Token bracket;  // Open token
    Box<TypeNode> elem;
};
struct TypeArray {
    Token bracket;
    Box<TypeNode> elem;
    Token semi;
    ExprNode len;
};
struct TypeTuple {
    Token paren;
    Punctuated<TypeNode> elems;  // a one-element tuple has a trailing comma
};
struct TypeParen {
    Token paren;
    Box<TypeNode> elem;
};
// An invisible group, as `macro_rules!` makes around `$t:ty`.
struct TypeGroup {
    Token group;
    Box<TypeNode> elem;
};
// One argument of a fn pointer: `x: u8`, `_: u8`, `u8`, with outer attributes.
struct BareFnArg {
    TokenStream attrs;
    Maybe<IdentNode> name;  // `x` in `fn(x: u8)`, or `_`
    Maybe<Token> colon;     // set exactly when `name` is
    Box<TypeNode> ty;

    BareFnArg() = default;
    // Out of line, compiled once rather than in every source that copies or drops one.
    // Nothing assigns over one, so neither assignment is compiled at all.
    BareFnArg(const BareFnArg& other);
    BareFnArg(BareFnArg&& other) noexcept;
    BareFnArg& operator=(const BareFnArg& other) = delete;
    BareFnArg& operator=(BareFnArg&& other) = delete;
    ~BareFnArg();
};
// `...` ending the arguments of a variadic fn pointer, maybe named (`args: ...`).
struct BareFnVariadic {
    TokenStream attrs;
    Maybe<IdentNode> name;
    Maybe<Token> colon;
    Token dots[3];
    Maybe<Token> comma;

    BareFnVariadic() = default;
    // Out of line, compiled once rather than in every source that copies or drops one.
    // Nothing assigns over one, so neither assignment is compiled at all.
    BareFnVariadic(const BareFnVariadic& other);
    BareFnVariadic(BareFnVariadic&& other) noexcept;
    BareFnVariadic& operator=(const BareFnVariadic& other) = delete;
    BareFnVariadic& operator=(BareFnVariadic&& other) = delete;
    ~BareFnVariadic();
};
// `for<'a> unsafe extern "C" fn(a: A, ...) -> R`
struct TypeBareFn {
    Box<BoundLifetimes> lifetimes;  // empty unless `for<...>` is written
    Maybe<Token> unsafety;
    Maybe<Token> extern_token;
    Maybe<Token> abi;  // the string literal after `extern`, if written
    Token fn_token;
    Token paren;
    Punctuated<BareFnArg> inputs;
    Maybe<BareFnVariadic> variadic;
    ReturnType output;

    TypeBareFn() = default;
    // Out of line, compiled once rather than in every source that copies or drops one.
    // Nothing assigns over one, so neither assignment is compiled at all.
    TypeBareFn(const TypeBareFn& other);
    TypeBareFn(TypeBareFn&& other) noexcept;
    TypeBareFn& operator=(const TypeBareFn& other) = delete;
    TypeBareFn& operator=(TypeBareFn&& other) = delete;
    ~TypeBareFn();
};
struct TypeImplTrait {
    Token impl_token;
    Punctuated<TypeParamBound> bounds;  // separated by `+`
};
struct TypeTraitObject {
    Maybe<Token> dyn_token;  // absent in the old bare form `Box<Trait + Send>`
    Punctuated<TypeParamBound> bounds;
};
struct TypeNever {
    Token bang;
};
struct TypeInfer {
    Token underscore;
};
// `ty!(...)`: the path, `!` and the delimited group.
struct TypeMacro {
    PathNode path;
    Token bang;
    TokenStream group;  // the whole group, delimiters included
};
// Type syntax kept as tokens without structure: `unsafe<'a> T`, `dyn* Trait`, and a
// fn pointer argument `mut self`.
struct TypeVerbatim {
    TokenStream tokens;
};

// The fn pointer is boxed: it is by far the largest form and rare, and every type
// (and every stack frame of the recursive parser) would otherwise be its size.
struct TypeNode {
    OneOf<TypePath, TypeReference, TypePtr, TypeSlice, TypeArray, TypeTuple, TypeParen,
                 TypeGroup, Box<TypeBareFn>, TypeImplTrait, TypeTraitObject, TypeNever, TypeInfer,
                 TypeMacro, TypeVerbatim>
        value;

    TypeNode() = default;
    // One constructor per form, out of line like the members below.
    explicit TypeNode(TypePath&& form);
    explicit TypeNode(TypeReference&& form);
    explicit TypeNode(TypePtr&& form);
    explicit TypeNode(TypeSlice&& form);
    explicit TypeNode(TypeArray&& form);
    explicit TypeNode(TypeTuple&& form);
    explicit TypeNode(TypeParen&& form);
    explicit TypeNode(TypeGroup&& form);
    explicit TypeNode(Box<TypeBareFn>&& form);
    explicit TypeNode(TypeImplTrait&& form);
    explicit TypeNode(TypeTraitObject&& form);
    explicit TypeNode(TypeNever&& form);
    explicit TypeNode(TypeInfer&& form);
    explicit TypeNode(TypeMacro&& form);
    explicit TypeNode(TypeVerbatim&& form);
    // Out of line, so that a source moving or dropping a TypeNode does not compile the
    // whole tree of forms below it again.
    TypeNode(const TypeNode& other);
    TypeNode(TypeNode&& other) noexcept;
    TypeNode& operator=(const TypeNode& other);
    TypeNode& operator=(TypeNode&& other) noexcept;
    ~TypeNode();

    // The spans of the first and the last token.
    [[nodiscard]] SpanRange span_range() const;
};

// What a type may be followed by decides whether `+` continues it: in a field type
// `Box<dyn A + B>` does, after `&` or `*` it does not (`&dyn A + B` is an error).
enum class AllowPlus : bool { No, Yes };

// A type, as in a field, a generic argument or a where predicate.
[[nodiscard]] TypeNode parse_type(Cursor& c, AllowPlus plus = AllowPlus::Yes);
// A path in type position: `<>` arguments, and `Fn()` arguments on a segment.
[[nodiscard]] PathNode parse_path(Cursor& c);
// A path of identifiers only (`a::b`, `::c`, `super::d`), as in attributes and
// `pub(in path)`; keywords other than `self`, `super`, `crate`, `Self` are refused.
[[nodiscard]] PathNode parse_mod_style_path(Cursor& c);
// A lifetime, or an invisible group holding exactly one (a `$lt:lifetime` fragment),
// which it reads through: the node keeps the lifetime's tokens only, as syn does.
[[nodiscard]] LifetimeNode parse_lifetime(Cursor& c);
// `A + 'b + ?Sized`, maybe empty, maybe with a trailing `+`: the bounds after the `:`
// of a type parameter or a where predicate. Stops before `,`, `>`, `=`, `{`, `;`, `:`.
[[nodiscard]] Punctuated<TypeParamBound> parse_bounds(Cursor& c);
// `for<'a, 'b: 'a>`; the cursor must be at `for`.
[[nodiscard]] BoundLifetimes parse_bound_lifetimes(Cursor& c);
// `'a: 'b + 'c` (no attributes: the caller reads those).
[[nodiscard]] LifetimeParam parse_lifetime_param(Cursor& c);
// Whether parse_lifetime would read one here.
[[nodiscard]] bool peek_lifetime(const Cursor& c);

// Printers push the stored tokens, so spans stay and copies of input stay copies. Where
// syn prints otherwise, they follow syn: lifetimes first in `<...>` arguments and in
// `use<...>`, a made `,` (call-site span) where that leaves none.
void to_tokens(const IdentNode& node, TokenStream& out);
void to_tokens(const LifetimeNode& node, TokenStream& out);
void to_tokens(const PathNode& node, TokenStream& out);
void to_tokens(const PathSegment& node, TokenStream& out);
void to_tokens(const AngleBracketedArgs& node, TokenStream& out);
void to_tokens(const ParenthesizedArgs& node, TokenStream& out);
void to_tokens(const GenericArgument& node, TokenStream& out);
void to_tokens(const ReturnType& node, TokenStream& out);
void to_tokens(const TypeNode& node, TokenStream& out);
void to_tokens(const TypeParamBound& node, TokenStream& out);
void to_tokens(const Punctuated<TypeParamBound>& bounds, TokenStream& out);
void to_tokens(const BoundLifetimes& node, TokenStream& out);
void to_tokens(const LifetimeParam& node, TokenStream& out);

}  // namespace quorbet::syntax
