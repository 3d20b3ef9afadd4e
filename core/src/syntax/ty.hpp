// Types as structured nodes, with every token they were parsed from, and the bounds
// that `impl`, `dyn` and generics share.
#pragma once

#include <optional>
#include <variant>

#include "syntax/cursor.hpp"
#include "syntax/expr.hpp"
#include "syntax/node.hpp"
#include "syntax/path.hpp"
#include "syntax/token.hpp"

namespace quorbet::syntax {

// `for<'a, 'b>`
struct BoundLifetimes {
    Token for_token;
    Token lt;
    Punctuated<LifetimeNode> lifetimes;  // lifetime parameters; bounds on them kept as written
    Token gt;
};

// `Trait`, `?Sized`, `for<'a> Fn(&'a T)`, `(Trait)`, `~const Trait`.
struct TraitBound {
    std::optional<Token> paren;  // Open token when written `(Trait)`
    TokenStream modifier;        // `?`, `~const`, `const`, `async`, or empty
    std::optional<BoundLifetimes> lifetimes;
    PathNode path;
};

struct TypeParamBound {
    // A verbatim bound is kept as tokens (e.g. `use<'a, T>` precise capturing).
    std::variant<TraitBound, LifetimeNode, TokenStream> value;
};

struct TypePath {
    Box<QSelf> qself;  // empty unless written `<Q as Trait>::...`
    PathNode path;
};
struct TypeReference {
    Token and_token;
    std::optional<LifetimeNode> lifetime;
    std::optional<Token> mutability;
    Box<TypeNode> elem;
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
struct BareFnArg {
    std::optional<IdentNode> name;  // `x` in `fn(x: u8)`, or `_`
    std::optional<Token> colon;
    Box<TypeNode> ty;
};
// `for<'a> unsafe extern "C" fn(a: A, ...) -> R`
struct TypeBareFn {
    std::optional<BoundLifetimes> lifetimes;
    std::optional<Token> unsafety;
    std::optional<Token> extern_token;
    std::optional<Token> abi;  // the string literal after `extern`, if written
    Token fn_token;
    Token paren;
    Punctuated<BareFnArg> inputs;
    TokenStream variadic;  // `...`, with a name and `:` before it if written; or empty
    ReturnType output;
};
struct TypeImplTrait {
    Token impl_token;
    Punctuated<TypeParamBound> bounds;  // separated by `+`
};
struct TypeTraitObject {
    std::optional<Token> dyn_token;  // absent in the old bare form `Box<Trait + Send>`
    Punctuated<TypeParamBound> bounds;
};
struct TypeNever {
    Token bang;
};
struct TypeInfer {
    Token underscore;
};
// `ty!(...)`: the path, `!` and the delimited group, as tokens.
struct TypeMacro {
    PathNode path;
    Token bang;
    TokenStream group;
};

struct TypeNode {
    std::variant<TypePath, TypeReference, TypePtr, TypeSlice, TypeArray, TypeTuple, TypeParen,
                 TypeGroup, TypeBareFn, TypeImplTrait, TypeTraitObject, TypeNever, TypeInfer,
                 TypeMacro>
        value;

    [[nodiscard]] SpanRange span_range() const;
};

// What a type may be followed by decides whether `+` continues it: in a field type
// `Box<dyn A + B>` does, after `&` or `*` it does not (`&dyn A + B` is an error).
enum class AllowPlus : bool { No, Yes };

[[nodiscard]] TypeNode parse_type(Cursor& c, AllowPlus plus = AllowPlus::Yes);
[[nodiscard]] PathNode parse_path(Cursor& c);  // a path in type position (`<>` args, `Fn()` args)
[[nodiscard]] LifetimeNode parse_lifetime(Cursor& c);
[[nodiscard]] Punctuated<TypeParamBound> parse_bounds(Cursor& c);  // `A + 'b + ?Sized`, maybe empty
[[nodiscard]] bool peek_lifetime(const Cursor& c);

void to_tokens(const IdentNode& node, TokenStream& out);
void to_tokens(const LifetimeNode& node, TokenStream& out);
void to_tokens(const PathNode& node, TokenStream& out);
void to_tokens(const TypeNode& node, TokenStream& out);
void to_tokens(const TypeParamBound& node, TokenStream& out);
void to_tokens(const Punctuated<TypeParamBound>& bounds, TokenStream& out);

}  // namespace quorbet::syntax
