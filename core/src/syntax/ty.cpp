// Types: their parsing, with the bounds that `impl`, `dyn` and generics share; their
// printing back to tokens; and the construction, copy, move and destruction of the type
// nodes, compiled once here. The order of the tests and the way ambiguous input splits
// (`(Trait) + Send`, invisible groups followed by `::`) are syn's.
#include "syntax/ty.hpp"

#include <cstddef>
#include <utility>

#include "base/maybe.hpp"
#include "base/str.hpp"
#include "base/string.hpp"
#include "syntax/cursor.hpp"

// The pieces of the bound grammar that the type parser uses.
namespace quorbet::syntax::ty_impl {

[[noreturn]] void fail_at(const Token& t, String message);
// Fails over the tokens from stream index `begin` to the last one taken.
[[noreturn]] void fail_range(const Cursor& c, std::size_t begin, String message);
[[nodiscard]] inline bool at_ident(const Cursor& c, Str kw) { return c.peek_ident(kw); }

// The bound without its parentheses; `is_const` tells a `const`/`[const]` bound.
[[nodiscard]] TraitBound parse_trait_bound(Cursor& c, bool allow_const, bool& is_const);
[[nodiscard]] TypeParamBound parse_single_bound(Cursor& c, bool allow_const, bool allow_capture);
// After a `+`: whether another bound follows, or the `+` was trailing.
[[nodiscard]] bool continues_bound(const Cursor& c, bool allow_const);
[[nodiscard]] Punctuated<TypeParamBound> parse_multiple_bounds(Cursor& c, bool allow_plus, bool allow_const,
                                                               bool allow_capture);
[[nodiscard]] bool has_trait(const Punctuated<TypeParamBound>& bounds, bool verbatim_counts);
// Bounds of a trait object, `dyn` or not; at least one must be a trait.
[[nodiscard]] Punctuated<TypeParamBound> parse_object_bounds(Cursor& c, std::size_t begin, bool allow_plus);
// After the first bound of a bare trait object: `+ Bound` repeated.
void parse_more_bounds(Cursor& c, Punctuated<TypeParamBound>& bounds);

}  // namespace quorbet::syntax::ty_impl

// ---- bounds ----

namespace quorbet::syntax {
namespace ty_impl {

using detail::fail_expected;
using detail::is_plain_ident;
using detail::peek_op;
using detail::take;

[[noreturn]] void fail_at(const Token& t, String message) {
    throw ParseFailure(ParseError{std::move(message), SpanRange::of(t.span)});
}

[[noreturn]] void fail_range(const Cursor& c, std::size_t begin, String message) {
    const TokenStream& s = c.stream();
    const Span last = c.pos() > begin ? s[c.pos() - 1].span : s[begin].span;
    throw ParseFailure(ParseError{std::move(message), SpanRange{s[begin].span, last}});
}

// `use<'a, T, Self>`, kept as tokens in the order syn prints it: lifetimes first, with
// a made `,` where a moved lifetime leaves none before the first identifier.
TokenStream parse_precise_capture(Cursor& c) {
    TokenStream lifetimes;
    TokenStream idents;
    TokenStream out;
    out.push(take(c));
    if (!c.check_punct('<')) c.fail();
    out.push(take(c));
    bool lifetime_comma = true;
    while (!c.peek_punct('>')) {
        const bool lifetime = peek_lifetime(c);
        TokenStream& into = lifetime ? lifetimes : idents;
        if (lifetime) {
            to_tokens(parse_lifetime(c), into);
        } else if (!c.at_end() && (is_plain_ident(c.peek()) || c.peek().is_ident("Self"))) {
            into.push(take(c));
        } else {
            fail_expected(c, "lifetime, identifier, or `>`");
        }
        if (lifetime) lifetime_comma = false;
        if (c.peek_punct('>')) break;
        if (!c.check_punct(',')) {
            (void)c.check_punct('>');
            c.fail();
        }
        into.push(take(c));
        if (lifetime) lifetime_comma = true;
    }
    out.append(std::move(lifetimes));
    if (!lifetime_comma && !idents.empty()) out.push_punct(',', Spacing::Alone, Span::call_site());
    out.append(std::move(idents));
    out.push(take(c));
    return out;
}

// The bound without its parentheses; `is_const` tells a `const`/`[const]` bound.
TraitBound parse_trait_bound(Cursor& c, bool allow_const, bool& is_const) {
    TraitBound b;
    if (at_ident(c, "for")) b.lifetimes = Box<BoundLifetimes>(parse_bound_lifetimes(c));
    if (detail::peek_group(c, Delimiter::Bracket)) {
        Cursor inner = c.enter();
        if (!inner.eat_ident("const")) inner.fail();
        detail::expect_end(inner);
        if (!allow_const) c.fail_here("`[const]` is not allowed here");
        c.bump();
        is_const = true;
    } else if (at_ident(c, "const")) {
        if (!allow_const) c.fail_here("`const` is not allowed here");
        c.bump();
        is_const = true;
    }
    if (c.peek_punct('?')) {
        b.maybe = take(c);
        if (!b.lifetimes && at_ident(c, "for")) b.lifetimes = Box<BoundLifetimes>(parse_bound_lifetimes(c));
    }
    b.path = parse_path(c);
    if (b.lifetimes && b.maybe)
        fail_at(*b.maybe, "`for<...>` binder not allowed with `?` trait polarity modifier");
    return b;
}

// A `$bound:path` or `$bound:ty` fragment: the bound inside the group, which syn
// reads through.
TypeParamBound parse_grouped_bound(Cursor& c, bool allow_const, bool allow_capture) {
    Cursor::DepthGuard guard(c);
    Cursor inner = c.enter();
    TypeParamBound b = parse_single_bound(inner, allow_const, allow_capture);
    detail::expect_end(inner);
    c.bump();
    return b;
}

// `(Trait)`
TraitBound parse_paren_bound(Cursor& c, bool allow_const, bool& is_const) {
    Cursor inner = c.enter();
    TraitBound b = parse_trait_bound(inner, allow_const, is_const);
    detail::expect_end(inner);
    b.paren = take(c);
    return b;
}

TypeParamBound parse_single_bound(Cursor& c, bool allow_const, bool allow_capture) {
    if (peek_lifetime(c)) return TypeParamBound{parse_lifetime(c)};
    const std::size_t begin = c.pos();
    if (at_ident(c, "use")) {
        TokenStream capture = parse_precise_capture(c);
        if (!allow_capture)
            fail_range(c, begin, "`use<...>` precise capturing syntax is not allowed here");
        return TypeParamBound{std::move(capture)};
    }
    if (detail::peek_group(c, Delimiter::None)) return parse_grouped_bound(c, allow_const, allow_capture);
    bool is_const = false;
    TypeParamBound b{detail::peek_group(c, Delimiter::Parenthesis) ? parse_paren_bound(c, allow_const, is_const)
                                                                  : parse_trait_bound(c, allow_const, is_const)};
    if (is_const) return TypeParamBound{detail::copy_trees(c.stream(), begin, c.pos())};
    return b;
}

// After a `+`: whether another bound follows, or the `+` was trailing.
bool continues_bound(const Cursor& c, bool allow_const) {
    if (c.at_end()) return false;
    const Token& t = c.peek();
    return t.kind == TokenKind::Ident || peek_op(c, "::") || t.is_punct('?') || peek_lifetime(c) ||
           t.is_open(Delimiter::Parenthesis) || t.is_open(Delimiter::None) ||
           (allow_const && t.is_open(Delimiter::Bracket));
}

Punctuated<TypeParamBound> parse_multiple_bounds(Cursor& c, bool allow_plus, bool allow_const,
                                                 bool allow_capture) {
    Punctuated<TypeParamBound> bounds;
    for (;;) {
        bounds.push(parse_single_bound(c, allow_const, allow_capture));
        if (!(allow_plus && c.peek_punct('+'))) break;
        bounds.push_separator(take(c));
        if (!continues_bound(c, allow_const)) break;
    }
    return bounds;
}

bool is_trait_bound(const TypeParamBound& b, bool verbatim_counts) {
    if (holds_alternative<TraitBound>(b.value)) return true;
    const auto* v = get_if<TokenStream>(&b.value);
    return verbatim_counts && v != nullptr && !v->empty() && !(*v)[0].is_ident("use");
}

bool has_trait(const Punctuated<TypeParamBound>& bounds, bool verbatim_counts) {
    for (const TypeParamBound& b : bounds.items)
        if (is_trait_bound(b, verbatim_counts)) return true;
    return false;
}

// Bounds of a trait object, `dyn` or not; at least one must be a trait.
Punctuated<TypeParamBound> parse_object_bounds(Cursor& c, std::size_t begin, bool allow_plus) {
    Punctuated<TypeParamBound> bounds = parse_multiple_bounds(c, allow_plus, false, false);
    if (!has_trait(bounds, false))
        fail_range(c, begin, "at least one trait is required for an object type");
    return bounds;
}

// After the first bound of a bare trait object: `+ Bound` repeated, each `+` followed
// by a bound (the form after a parenthesised first bound).
void parse_more_bounds(Cursor& c, Punctuated<TypeParamBound>& bounds) {
    while (c.peek_punct('+')) {
        bounds.push_separator(take(c));
        bounds.push(parse_single_bound(c, false, false));
    }
}

}  // namespace ty_impl

Punctuated<TypeParamBound> parse_bounds(Cursor& c) {
    using namespace ty_impl;
    Punctuated<TypeParamBound> bounds;
    for (;;) {
        if (c.at_end() || c.peek_punct(',') || c.peek_punct('>') || c.peek_punct('=') ||
            c.peek_punct(';') || c.peek().is_open(Delimiter::Brace) ||
            (c.peek_punct(':') && !peek_op(c, "::")))
            break;
        bounds.push(parse_single_bound(c, true, false));
        if (!c.peek_punct('+')) break;
        bounds.push_separator(take(c));
    }
    return bounds;
}

LifetimeParam parse_lifetime_param(Cursor& c) {
    using namespace ty_impl;
    LifetimeParam p;
    p.lifetime = parse_lifetime(c);
    if (!c.peek_punct(':')) return p;
    p.colon = take(c);
    while (!c.at_end() && !c.peek_punct(',') && !c.peek_punct('>')) {
        p.bounds.push(parse_lifetime(c));
        if (!c.peek_punct('+')) break;
        p.bounds.push_separator(take(c));
    }
    return p;
}

BoundLifetimes parse_bound_lifetimes(Cursor& c) {
    using namespace ty_impl;
    BoundLifetimes b;
    if (!c.check_ident("for")) c.fail();
    b.for_token = take(c);
    if (!c.check_punct('<')) c.fail();
    b.lt = take(c);
    while (!c.peek_punct('>')) {
        TokenStream attrs = detail::parse_outer_attrs(c);
        LifetimeParam p = parse_lifetime_param(c);
        p.attrs = std::move(attrs);
        b.lifetimes.push(std::move(p));
        if (c.peek_punct('>')) break;
        if (!c.check_punct(',')) {
            (void)c.check_punct('>');
            c.fail();
        }
        b.lifetimes.push_separator(take(c));
    }
    b.gt = take(c);
    return b;
}

}  // namespace quorbet::syntax

namespace quorbet::syntax {
// Helpers sit in `ty_impl`, and the parsing ones outside an anonymous namespace: the
// build puts several sources in one translation unit, where anonymous namespaces of
// different files would merge; and the compiler would fold every branch into the frame
// of `ambig_ty`, which the recursion pays at every level of nesting.
namespace ty_impl {

using detail::fail_expected;
using detail::is_plain_ident;
using detail::look;
using detail::peek_op;
using detail::take;
using detail::take_pair;

TypeNode ambig_ty(Cursor& c, bool allow_plus, bool allow_group_generic);

// ---- types ----

// `<Q as Trait>::Name` or `<Q>::Name`, the cursor at the `<`.
TypePath parse_qself_path(Cursor& c) {
    QSelf q;
    q.lt = take(c);
    q.ty = Box<TypeNode>(parse_type(c));
    Maybe<PathNode> trait;
    if (c.check_ident("as")) {
        q.as_token = take(c);
        trait = parse_path(c);
    }
    if (!c.check_punct('>')) c.fail();
    q.gt = take(c);
    if (!c.check_op("::")) c.fail();
    PunctPair colon2 = take_pair(c);
    Punctuated<PathSegment, PunctPair> rest;
    for (;;) {
        const bool paren = detail::parse_segment(c, rest.items.emplace_back());
        if (paren || !peek_op(c, "::")) break;
        rest.push_separator(take_pair(c));
    }
    PathNode path;
    if (trait) {
        q.position = trait->segments.size();
        path = std::move(*trait);
        path.segments.push_separator(std::move(colon2));
        for (auto& s : rest.items) path.segments.push(std::move(s));
        for (auto& s : rest.separators) path.segments.push_separator(std::move(s));
    } else {
        path.leading_colon = std::move(colon2);
        path.segments = std::move(rest);
    }
    return TypePath{Box<QSelf>(std::move(q)), std::move(path)};
}

bool is_mod_style(const PathNode& path) {
    for (const PathSegment& s : path.segments.items)
        if (s.has_arguments()) return false;
    return true;
}

TypeNode parse_macro_type(Cursor& c, PathNode path) {
    TypeMacro m{std::move(path), take(c), {}};
    if (c.at_end() || c.peek().kind != TokenKind::Open || c.peek().delimiter == Delimiter::None)
        fail_expected(c, "delimiter");
    m.group.append_tree(c.stream(), c.pos());
    c.bump();
    return TypeNode{std::move(m)};
}

// `Trait + Send` or `for<'a> Trait`: a bare trait object whose first bound is `path`.
TypeNode parse_path_trait_object(Cursor& c, Box<BoundLifetimes> lifetimes, PathNode path, bool allow_plus) {
    TypeTraitObject obj;
    obj.bounds.push(TypeParamBound{TraitBound{{}, std::move(lifetimes), {}, std::move(path)}});
    while (allow_plus && c.peek_punct('+')) {
        obj.bounds.push_separator(take(c));
        if (!continues_bound(c, false)) break;
        obj.bounds.push(parse_single_bound(c, false, false));
    }
    return TypeNode{std::move(obj)};
}

bool is_closure_trait(const Token& name) {
    for (Str trait : {"Fn", "FnMut", "FnOnce", "AsyncFn", "AsyncFnMut", "AsyncFnOnce"}) {
        if (name.is_ident(trait)) return true;
    }
    return false;
}

TypeNode parse_path_type(Cursor& c, Box<BoundLifetimes> lifetimes, bool allow_plus) {
    if (c.peek_punct('<')) return TypeNode{parse_qself_path(c)};
    TypeNode node{TypePath{{}, parse_path(c)}};
    PathNode& path = get<TypePath>(node.value).path;
    // Parenthesized arguments name a closure trait: `Fn(u8) + Send` is a bare trait
    // object (edition 2015 code), read although syn refuses it. On anything else
    // (`Foo(u8)`) rustc refuses them itself (E0214) and still runs derives.
    const PathSegment& last = path.segments.items.back();
    if (holds_alternative<ParenthesizedArgs>(last.arguments) && !is_closure_trait(last.ident.token)) {
        c.fail_reported_by_rustc("parenthesized type parameters may only be used with a `Fn` trait");
    }
    if (c.peek_punct('!') && !peek_op(c, "!=") && is_mod_style(path))
        return parse_macro_type(c, std::move(path));
    if (!lifetimes && !(allow_plus && c.peek_punct('+'))) return node;
    return parse_path_trait_object(c, std::move(lifetimes), std::move(path), allow_plus);
}

// `(T) + Send` makes `(T)` the first bound of a bare trait object when `T` is a plain
// path or a one-bound bare trait object; otherwise the parentheses stay a type.
Maybe<TypeParamBound> paren_to_bound(TypeNode& first, const Token& paren) {
    if (auto* tp = get_if<TypePath>(&first.value)) {
        if (tp->qself) return nothing;
        return TypeParamBound{TraitBound{paren, {}, {}, std::move(tp->path)}};
    }
    auto* obj = get_if<TypeTraitObject>(&first.value);
    if (obj == nullptr || obj->dyn_token || obj->bounds.size() > 1 || obj->bounds.trailing())
        return nothing;
    TypeParamBound b = std::move(obj->bounds.items[0]);
    if (auto* tb = get_if<TraitBound>(&b.value)) tb->paren = paren;
    return b;
}

TypeNode parse_tuple_rest(Cursor& inner, Token paren, TypeNode first) {
    TypeTuple tuple{std::move(paren), {}};
    tuple.elems.push(std::move(first));
    tuple.elems.push_separator(take(inner));
    while (!inner.at_end()) {
        tuple.elems.push(parse_type(inner));
        if (inner.at_end()) break;
        if (!inner.check_punct(',')) inner.fail();
        tuple.elems.push_separator(take(inner));
    }
    return TypeNode{std::move(tuple)};
}

// A bare trait object whose first bound is `first`, then `+ Bound` repeated.
TypeNode parse_object_after(Cursor& c, TypeParamBound first) {
    TypeTraitObject obj;
    obj.bounds.push(std::move(first));
    parse_more_bounds(c, obj.bounds);
    return TypeNode{std::move(obj)};
}

// `('a + Trait)`
TypeNode parse_paren_lifetime_object(Cursor& inner, Token paren) {
    TypeTraitObject obj{{}, parse_object_bounds(inner, inner.pos(), true)};
    detail::expect_end(inner);
    return TypeNode{TypeParen{std::move(paren), Box<TypeNode>(TypeNode{std::move(obj)})}};
}

// `(?Sized) + Send`
TypeNode parse_paren_maybe_object(Cursor& c, Cursor& inner, const Token& paren) {
    bool is_const = false;
    TraitBound b = parse_trait_bound(inner, false, is_const);
    detail::expect_end(inner);
    b.paren = paren;
    return parse_object_after(c, TypeParamBound{std::move(b)});
}

TypeNode parse_paren_type(Cursor& c, bool allow_plus) {
    Token paren = c.peek();
    Cursor inner = c.enter();
    c.bump();
    if (inner.at_end()) return TypeNode{TypeTuple{std::move(paren), {}}};
    if (peek_lifetime(inner)) return parse_paren_lifetime_object(inner, std::move(paren));
    if (inner.peek_punct('?')) return parse_paren_maybe_object(c, inner, paren);
    TypeNode first = ambig_ty(inner, true, true);
    if (inner.check_punct(',')) return parse_tuple_rest(inner, std::move(paren), std::move(first));
    detail::expect_end(inner);
    if (allow_plus && c.peek_punct('+')) {
        if (Maybe<TypeParamBound> b = paren_to_bound(first, paren)) return parse_object_after(c, std::move(*b));
    }
    return TypeNode{TypeParen{std::move(paren), Box<TypeNode>(std::move(first))}};
}

// `⟦[u8]⟧::Item` as syn reads it: `<[u8]>::Item`, the angle brackets made with the
// group's span.
TypeNode parse_group_qself(Cursor& c, const Token& open, TypeNode elem) {
    QSelf q{Token::punct('<', Spacing::Alone, open.span), Box<TypeNode>(std::move(elem)), 0, {},
            Token::punct('>', Spacing::Alone, open.span)};
    PathNode path = parse_path(c);
    return TypeNode{TypePath{Box<QSelf>(std::move(q)), std::move(path)}};
}

// `⟦T⟧::Item` continues the path inside the group (or makes `<Q>::Item` of another
// type), and `⟦Vec⟧<u8>` gives the group's last segment its arguments, as syn does.
TypeNode parse_group_type(Cursor& c, bool allow_group_generic) {
    Token open = c.peek();
    Cursor inner = c.enter();
    TypeNode elem = ambig_ty(inner, true, true);
    detail::expect_end(inner);
    c.bump();
    auto* tp = get_if<TypePath>(&elem.value);
    const Token* third = look(c, 2);
    if (peek_op(c, "::") && third != nullptr && third->kind == TokenKind::Ident) {
        if (tp != nullptr) {
            detail::parse_path_rest(c, tp->path);
            return elem;
        }
        return parse_group_qself(c, open, std::move(elem));
    }
    const bool generic = (c.peek_punct('<') && allow_group_generic) ||
                         (peek_op(c, "::") && third != nullptr && third->is_punct('<'));
    if (generic && tp != nullptr && !tp->path.segments.items.back().has_arguments()) {
        PathSegment& last = tp->path.segments.items.back();
        detail::parse_angle_bracketed_args(c, last.arguments.emplace<AngleBracketedArgs>());
        detail::parse_path_rest(c, tp->path);
        return elem;
    }
    return TypeNode{TypeGroup{std::move(open), Box<TypeNode>(std::move(elem))}};
}

bool at_mut_self(const Cursor& c) {
    const Token* second = look(c, 1);
    return at_ident(c, "mut") && second != nullptr && second->is_ident("self");
}

// The name an argument or a variadic starts with: an identifier, `_`, or `self` where
// a receiver may stand, written out or alone in the invisible group of a `$p:pat` or
// `$i:ident` fragment, which syn reads through; nullptr when there is none.
const Token* fn_arg_name(const Cursor& c, bool allow_self) {
    if (c.at_end()) return nullptr;
    const Token* t = &c.peek();
    if (c.at_invisible_group()) {
        const Cursor inner = c.invisible_contents();
        if (inner.at_end() || inner.peek_nth(1) != nullptr) return nullptr;
        t = &inner.peek();
    }
    if (is_plain_ident(*t) || t->is_ident("_") || (allow_self && t->is_ident("self"))) return t;
    return nullptr;
}

// `name :` at the cursor, `::` excluded.
bool at_colon_after_one(const Cursor& c) { return detail::is_punct_at(c, 1, ':') && !detail::peek_op_nth(c, 1, "::"); }

// A pattern where a fn pointer's argument name goes (`fn(⟦(a, b)⟧: u8)` from a `$p:pat`
// fragment, or `fn(mut x: u8)`, `fn(&x: u8)`): rustc parses it and refuses it itself
// ("patterns aren't allowed in function pointer types"), then still runs the derive.
[[noreturn]] void refuse_pattern_argument(const Cursor& c) {
    c.fail_reported_by_rustc("patterns aren't allowed in function pointer types");
}

bool at_pattern_argument(const Cursor& c) {
    if (c.at_end()) return false;
    if (c.at_invisible_group()) return at_colon_after_one(c);
    const bool prefix = c.peek_ident("mut") || c.peek_punct('&');
    if (!prefix) return false;
    const std::size_t width = peek_op(c, "&&") ? 2 : 1;
    const Token* name = look(c, width);
    const Token* colon = look(c, width + 1);
    return name != nullptr && name->kind == TokenKind::Ident && !name->is_ident("self") && colon != nullptr &&
           colon->is_punct(':') && !detail::op_at(c, detail::skip(c, c.pos(), width + 1), "::");
}

// One argument; the first may be a receiver (`self: T`, `mut self`), which syn keeps
// as verbatim tokens when it carries `mut`.
BareFnArg parse_fn_arg(Cursor& c, bool allow_self) {
    BareFnArg arg;
    const std::size_t begin = c.pos();
    const bool has_mut_self = allow_self && at_mut_self(c);
    if (has_mut_self) c.bump();
    const Token* name = fn_arg_name(c, allow_self);
    bool has_self = name != nullptr && name->is_ident("self");
    if (name != nullptr && at_colon_after_one(c)) {
        arg.name = IdentNode{*name};
        c.bump();
        arg.colon = take(c);
    } else {
        has_self = false;
        if (!has_mut_self && at_pattern_argument(c)) refuse_pattern_argument(c);
    }
    bool typed = true;
    if (allow_self && !has_self && at_mut_self(c)) {
        c.bump();
        c.bump();
        typed = false;
    } else if (has_mut_self && !arg.name) {
        if (!c.check_ident("self")) c.fail();
        c.bump();
        typed = false;
    } else {
        arg.ty = Box<TypeNode>(parse_type(c));
    }
    if (!typed || has_mut_self) {
        arg.name.reset();
        arg.colon.reset();
        arg.ty = Box<TypeNode>(TypeNode{TypeVerbatim{detail::copy_trees(c.stream(), begin, c.pos())}});
    }
    return arg;
}

bool starts_variadic(const Cursor& c) {
    if (peek_op(c, "...")) return true;
    if (fn_arg_name(c, false) == nullptr) return false;
    return detail::is_punct_at(c, 1, ':') && detail::peek_op_nth(c, 2, "...");
}

BareFnVariadic parse_variadic(Cursor& c, TokenStream attrs) {
    BareFnVariadic v;
    v.attrs = std::move(attrs);
    if (const Token* name = fn_arg_name(c, false)) {
        v.name = IdentNode{*name};
        c.bump();
        if (!c.check_punct(':')) c.fail();
        v.colon = take(c);
    }
    if (!c.check_op("...")) c.fail();
    for (Token& d : v.dots) d = take(c);
    if (c.peek_punct(',')) v.comma = take(c);
    return v;
}

void parse_fn_args(Cursor& inner, TypeBareFn& fn) {
    while (!inner.at_end()) {
        TokenStream attrs = detail::parse_outer_attrs(inner);
        if ((fn.inputs.empty() || fn.inputs.trailing()) && starts_variadic(inner)) {
            fn.variadic = parse_variadic(inner, std::move(attrs));
            break;
        }
        BareFnArg arg = parse_fn_arg(inner, fn.inputs.empty());
        arg.attrs = std::move(attrs);
        fn.inputs.push(std::move(arg));
        if (inner.at_end()) break;
        if (!inner.check_punct(',')) inner.fail();
        fn.inputs.push_separator(take(inner));
    }
    detail::expect_end(inner);
}

bool is_str_literal(const Token& t) {
    if (t.kind != TokenKind::Literal) return false;
    const String& s = t.text;
    return (!s.empty() && s[0] == '"') || (s.size() > 1 && s[0] == 'r' && (s[1] == '"' || s[1] == '#'));
}

TypeNode parse_bare_fn(Cursor& c, Box<BoundLifetimes> lifetimes) {
    Box<TypeBareFn> boxed(TypeBareFn{});  // filled in place: the node is large
    TypeBareFn& fn = *boxed;
    fn.lifetimes = std::move(lifetimes);
    if (at_ident(c, "unsafe")) fn.unsafety = take(c);
    if (at_ident(c, "extern")) {
        fn.extern_token = take(c);
        if (!c.at_end() && is_str_literal(c.peek())) fn.abi = take(c);
    }
    if (!c.check_ident("fn")) c.fail();
    fn.fn_token = take(c);
    if (!c.check_group(Delimiter::Parenthesis)) c.fail();
    fn.paren = c.peek();
    Cursor inner = c.enter();
    c.bump();
    parse_fn_args(inner, fn);
    if (peek_op(c, "->")) {
        fn.output.arrow = take_pair(c);
        fn.output.ty = Box<TypeNode>(ambig_ty(c, false, true));
    }
    return TypeNode{std::move(boxed)};
}

TypeNode parse_array_or_slice(Cursor& c) {
    Token bracket = c.peek();
    Cursor inner = c.enter();
    c.bump();
    TypeNode elem = ambig_ty(inner, true, true);
    if (inner.check_punct(';')) {
        Token semi = take(inner);
        ExprNode len = parse_expr(inner);
        detail::expect_end(inner);
        return TypeNode{TypeArray{std::move(bracket), Box<TypeNode>(std::move(elem)), std::move(semi),
                                  std::move(len)}};
    }
    detail::expect_end(inner);
    return TypeNode{TypeSlice{std::move(bracket), Box<TypeNode>(std::move(elem))}};
}

TypeNode parse_ptr(Cursor& c) {
    TypePtr p;
    p.star = take(c);
    if (!c.check_ident("const") && !c.check_ident("mut")) c.fail();
    p.const_or_mut = take(c);
    p.elem = Box<TypeNode>(ambig_ty(c, false, true));
    return TypeNode{std::move(p)};
}

TypeNode parse_reference(Cursor& c) {
    TypeReference r;
    r.and_token = take(c);
    if (peek_lifetime(c)) r.lifetime = parse_lifetime(c);
    if (at_ident(c, "mut")) r.mutability = take(c);
    r.elem = Box<TypeNode>(ambig_ty(c, false, true));
    return TypeNode{std::move(r)};
}

TypeNode parse_impl(Cursor& c, bool allow_plus) {
    const std::size_t begin = c.pos();
    TypeImplTrait t{take(c), parse_multiple_bounds(c, allow_plus, true, true)};
    if (!has_trait(t.bounds, true)) fail_range(c, begin, "at least one trait must be specified");
    return TypeNode{std::move(t)};
}

TypeNode parse_dyn(Cursor& c, bool allow_plus) {
    const std::size_t begin = c.pos();
    TypeTraitObject obj;
    obj.dyn_token = take(c);
    const bool star = c.peek_punct('*');
    if (star) c.bump();
    obj.bounds = parse_object_bounds(c, begin, allow_plus);
    if (star) return TypeNode{TypeVerbatim{detail::copy_trees(c.stream(), begin, c.pos())}};
    return TypeNode{std::move(obj)};
}

// `unsafe<'a> T`, kept as tokens.
TypeNode parse_unsafe_binder(Cursor& c, bool allow_plus, bool allow_group_generic) {
    const std::size_t begin = c.pos();
    c.bump();
    c.bump();
    while (!c.peek_punct('>')) {
        (void)parse_lifetime(c);
        if (c.peek_punct('>')) break;
        if (!c.check_punct(',')) {
            (void)c.check_punct('>');
            c.fail();
        }
        c.bump();
    }
    c.bump();
    (void)ambig_ty(c, allow_plus, allow_group_generic);
    return TypeNode{TypeVerbatim{detail::copy_trees(c.stream(), begin, c.pos())}};
}

// `builtin # name(...)`, kept as tokens.
TypeNode parse_builtin(Cursor& c) {
    const std::size_t begin = c.pos();
    c.bump();
    c.bump();
    if (!c.check_any_ident()) c.fail();
    c.bump();
    if (!c.check_group(Delimiter::Parenthesis)) c.fail();
    c.bump();
    return TypeNode{TypeVerbatim{detail::copy_trees(c.stream(), begin, c.pos())}};
}

bool starts_path(const Cursor& c) {
    const Token& t = c.peek();
    return is_plain_ident(t) || t.is_ident("super") || t.is_ident("self") || t.is_ident("Self") ||
           t.is_ident("crate") || peek_op(c, "::") || t.is_punct('<');
}

bool starts_bare_fn(const Token& t) {
    return t.is_ident("fn") || t.is_ident("unsafe") || t.is_ident("extern");
}

// After `for<...>` only a fn pointer or a trait path may follow.
TypeNode parse_after_for(Cursor& c, bool allow_plus) {
    Box<BoundLifetimes> lifetimes(parse_bound_lifetimes(c));
    if (!c.at_end() && starts_bare_fn(c.peek())) return parse_bare_fn(c, std::move(lifetimes));
    // A trait path may come as a `$p:path` fragment, which syn reads through.
    const bool path =
        !c.at_end() && ((starts_path(c) && !c.peek_punct('<') && !peek_op(c, "::")) || c.at_invisible_group());
    if (!path) fail_expected(c, "`fn`, `unsafe`, `extern`, or a trait path");
    return parse_path_type(c, std::move(lifetimes), allow_plus);
}

// Every cycle of the type grammar passes through here, so this one guard bounds the
// recursion: one level per nested type.
TypeNode ambig_ty(Cursor& c, bool allow_plus, bool allow_group_generic) {
    Cursor::DepthGuard guard(c);
    if (c.at_end()) fail_expected(c, "type");
    const Token& t = c.peek();
    if (t.is_open(Delimiter::None)) return parse_group_type(c, allow_group_generic);
    if (t.is_ident("for")) return parse_after_for(c, allow_plus);
    if (t.is_open(Delimiter::Parenthesis)) return parse_paren_type(c, allow_plus);
    if (t.is_ident("unsafe") && detail::is_punct_at(c, 1, '<'))
        return parse_unsafe_binder(c, allow_plus, allow_group_generic);
    if (starts_bare_fn(t)) return parse_bare_fn(c, {});
    if (t.is_ident("builtin") && detail::is_punct_at(c, 1, '#')) return parse_builtin(c);
    if (starts_path(c)) return parse_path_type(c, {}, allow_plus);
    if (t.is_ident("dyn")) return parse_dyn(c, allow_plus);
    if (t.is_open(Delimiter::Bracket)) return parse_array_or_slice(c);
    if (t.is_punct('*')) return parse_ptr(c);
    if (t.is_punct('&')) return parse_reference(c);
    if (t.is_punct('!')) return TypeNode{TypeNever{take(c)}};
    if (t.is_ident("impl")) return parse_impl(c, allow_plus);
    if (t.is_ident("_")) return TypeNode{TypeInfer{take(c)}};
    if (peek_lifetime(c)) return TypeNode{TypeTraitObject{{}, parse_object_bounds(c, c.pos(), true)}};
    fail_expected(c, "type");
}

}  // namespace ty_impl

TypeNode parse_type(Cursor& c, AllowPlus plus) { return ty_impl::ambig_ty(c, plus == AllowPlus::Yes, true); }

}  // namespace quorbet::syntax

// ---- printing and spans ----

namespace quorbet::syntax {
namespace ty_print_impl {
namespace {

template <class T, class Sep>
void punctuated_to_tokens(const Punctuated<T, Sep>& p, TokenStream& out) {
    for (std::size_t i = 0; i < p.items.size(); ++i) {
        to_tokens(p.items[i], out);
        if (i < p.separators.size()) out.push(p.separators[i]);
    }
}

void opt(const Maybe<Token>& t, TokenStream& out) {
    if (t) out.push(*t);
}

void print_qpath(const TypePath& t, TokenStream& out) {
    if (!t.qself) {
        to_tokens(t.path, out);
        return;
    }
    const QSelf& q = *t.qself;
    out.push(q.lt);
    to_tokens(*q.ty, out);
    const auto& segs = t.path.segments;
    const std::size_t pos = q.position < segs.size() ? q.position : segs.size();
    if (pos > 0) {
        if (q.as_token) out.push(*q.as_token);
        else out.push_ident("as", Span::call_site());
    } else {
        out.push(q.gt);
    }
    if (t.path.leading_colon) detail::push_pair(out, *t.path.leading_colon);
    for (std::size_t i = 0; i < segs.items.size(); ++i) {
        detail::segment_to_tokens(segs.items[i], out);
        if (i + 1 == pos) out.push(q.gt);
        if (i < segs.separators.size()) detail::push_pair(out, segs.separators[i]);
    }
}

void print_fn_arg(const BareFnArg& a, TokenStream& out) {
    out.append(a.attrs);
    if (a.name) to_tokens(*a.name, out);
    opt(a.colon, out);
    to_tokens(*a.ty, out);
}

void print_bare_fn(const TypeBareFn& f, TokenStream& out) {
    if (f.lifetimes) to_tokens(*f.lifetimes, out);
    opt(f.unsafety, out);
    opt(f.extern_token, out);
    opt(f.abi, out);
    out.push(f.fn_token);
    out.push(f.paren);
    for (std::size_t i = 0; i < f.inputs.items.size(); ++i) {
        print_fn_arg(f.inputs.items[i], out);
        if (i < f.inputs.separators.size()) out.push(f.inputs.separators[i]);
    }
    if (f.variadic) {
        const BareFnVariadic& v = *f.variadic;
        if (!f.inputs.empty() && !f.inputs.trailing()) out.push_punct(',', Spacing::Alone, v.dots[0].span);
        out.append(v.attrs);
        if (v.name) to_tokens(*v.name, out);
        opt(v.colon, out);
        for (const Token& d : v.dots) out.push(d);
        opt(v.comma, out);
    }
    detail::push_close(out, f.paren);
    to_tokens(f.output, out);
}

struct TypePrinter {
    TokenStream& out;

    void operator()(const TypePath& t) const { print_qpath(t, out); }
    void operator()(const TypeReference& t) const {
        out.push(t.and_token);
        if (t.lifetime) to_tokens(*t.lifetime, out);
        opt(t.mutability, out);
        to_tokens(*t.elem, out);
    }
    void operator()(const TypePtr& t) const {
        out.push(t.star);
        out.push(t.const_or_mut);
        to_tokens(*t.elem, out);
    }
    void operator()(const TypeSlice& t) const { group(t.bracket, *t.elem); }
    void operator()(const TypeArray& t) const {
        out.push(t.bracket);
        to_tokens(*t.elem, out);
        out.push(t.semi);
        to_tokens(t.len, out);
        detail::push_close(out, t.bracket);
    }
    void operator()(const TypeTuple& t) const {
        out.push(t.paren);
        punctuated_to_tokens(t.elems, out);
        // One element needs its comma to stay a tuple.
        if (t.elems.size() == 1 && !t.elems.trailing()) out.push_punct(',', Spacing::Alone, Span::call_site());
        detail::push_close(out, t.paren);
    }
    void operator()(const TypeParen& t) const { group(t.paren, *t.elem); }
    void operator()(const TypeGroup& t) const { group(t.group, *t.elem); }
    void operator()(const Box<TypeBareFn>& t) const { print_bare_fn(*t, out); }
    void operator()(const TypeImplTrait& t) const {
        out.push(t.impl_token);
        to_tokens(t.bounds, out);
    }
    void operator()(const TypeTraitObject& t) const {
        opt(t.dyn_token, out);
        to_tokens(t.bounds, out);
    }
    void operator()(const TypeNever& t) const { out.push(t.bang); }
    void operator()(const TypeInfer& t) const { out.push(t.underscore); }
    void operator()(const TypeMacro& t) const {
        to_tokens(t.path, out);
        out.push(t.bang);
        out.append(t.group);
    }
    void operator()(const TypeVerbatim& t) const { out.append(t.tokens); }

    void group(const Token& open, const TypeNode& elem) const {
        out.push(open);
        to_tokens(elem, out);
        detail::push_close(out, open);
    }
};

}  // namespace
}  // namespace ty_print_impl

void to_tokens(const TypeNode& node, TokenStream& out) { visit(ty_print_impl::TypePrinter{out}, node.value); }

void to_tokens(const TypeParamBound& node, TokenStream& out) {
    using namespace ty_print_impl;
    if (const auto* lt = get_if<LifetimeNode>(&node.value)) {
        to_tokens(*lt, out);
    } else if (const auto* v = get_if<TokenStream>(&node.value)) {
        out.append(*v);
    } else {
        const TraitBound& b = get<TraitBound>(node.value);
        opt(b.paren, out);
        if (b.lifetimes) to_tokens(*b.lifetimes, out);
        opt(b.maybe, out);
        to_tokens(b.path, out);
        if (b.paren) detail::push_close(out, *b.paren);
    }
}

void to_tokens(const Punctuated<TypeParamBound>& bounds, TokenStream& out) {
    using namespace ty_print_impl;
    punctuated_to_tokens(bounds, out);
}

void to_tokens(const BoundLifetimes& node, TokenStream& out) {
    using namespace ty_print_impl;
    out.push(node.for_token);
    out.push(node.lt);
    punctuated_to_tokens(node.lifetimes, out);
    out.push(node.gt);
}

// The colon goes with the bounds: `'a:` without bounds prints as `'a`.
void to_tokens(const LifetimeParam& node, TokenStream& out) {
    using namespace ty_print_impl;
    out.append(node.attrs);
    to_tokens(node.lifetime, out);
    if (node.bounds.empty()) return;
    if (node.colon) out.push(*node.colon);
    else out.push_punct(':', Spacing::Alone, Span::call_site());
    punctuated_to_tokens(node.bounds, out);
}

// ---- spans ----
namespace ty_print_impl {
namespace {

Span first_span(const TypeNode& t);
Span last_span(const TypeNode& t);

Span first_span(const TypeParamBound& b) {
    if (const auto* lt = get_if<LifetimeNode>(&b.value)) return lt->apostrophe.span;
    if (const auto* v = get_if<TokenStream>(&b.value)) return v->empty() ? Span{} : (*v)[0].span;
    const TraitBound& tb = get<TraitBound>(b.value);
    if (tb.paren) return tb.paren->span;
    if (tb.lifetimes) return tb.lifetimes->for_token.span;
    if (tb.maybe) return tb.maybe->span;
    return tb.path.span_range().first;
}

Span last_span(const TypeParamBound& b) {
    if (const auto* lt = get_if<LifetimeNode>(&b.value)) return lt->ident.token.span;
    if (const auto* v = get_if<TokenStream>(&b.value)) return v->empty() ? Span{} : (*v)[v->size() - 1].span;
    const TraitBound& tb = get<TraitBound>(b.value);
    return tb.paren ? tb.paren->span : tb.path.span_range().last;
}

Span last_span(const Punctuated<TypeParamBound>& bounds) {
    if (bounds.trailing()) return bounds.separators.back().span;
    return bounds.empty() ? Span{} : last_span(bounds.items.back());
}

struct FirstSpan {
    Span operator()(const TypePath& t) const { return t.qself ? t.qself->lt.span : t.path.span_range().first; }
    Span operator()(const TypeReference& t) const { return t.and_token.span; }
    Span operator()(const TypePtr& t) const { return t.star.span; }
    Span operator()(const TypeSlice& t) const { return t.bracket.span; }
    Span operator()(const TypeArray& t) const { return t.bracket.span; }
    Span operator()(const TypeTuple& t) const { return t.paren.span; }
    Span operator()(const TypeParen& t) const { return t.paren.span; }
    Span operator()(const TypeGroup& t) const { return t.group.span; }
    Span operator()(const Box<TypeBareFn>& t) const {
        if (t->lifetimes) return t->lifetimes->for_token.span;
        if (t->unsafety) return t->unsafety->span;
        return t->extern_token ? t->extern_token->span : t->fn_token.span;
    }
    Span operator()(const TypeImplTrait& t) const { return t.impl_token.span; }
    Span operator()(const TypeTraitObject& t) const {
        if (t.dyn_token) return t.dyn_token->span;
        return t.bounds.empty() ? Span{} : first_span(t.bounds.items[0]);
    }
    Span operator()(const TypeNever& t) const { return t.bang.span; }
    Span operator()(const TypeInfer& t) const { return t.underscore.span; }
    Span operator()(const TypeMacro& t) const { return t.path.span_range().first; }
    Span operator()(const TypeVerbatim& t) const { return t.tokens.empty() ? Span{} : t.tokens[0].span; }
};

// A group's Close carries the span of its Open, so a type that ends in a group ends
// at the group's Open token.
struct LastSpan {
    Span operator()(const TypePath& t) const { return t.path.span_range().last; }
    Span operator()(const TypeReference& t) const { return last_span(*t.elem); }
    Span operator()(const TypePtr& t) const { return last_span(*t.elem); }
    Span operator()(const TypeSlice& t) const { return t.bracket.span; }
    Span operator()(const TypeArray& t) const { return t.bracket.span; }
    Span operator()(const TypeTuple& t) const { return t.paren.span; }
    Span operator()(const TypeParen& t) const { return t.paren.span; }
    Span operator()(const TypeGroup& t) const { return t.group.span; }
    Span operator()(const Box<TypeBareFn>& t) const {
        return t->output.ty ? last_span(*t->output.ty) : t->paren.span;
    }
    Span operator()(const TypeImplTrait& t) const { return last_span(t.bounds); }
    Span operator()(const TypeTraitObject& t) const { return last_span(t.bounds); }
    Span operator()(const TypeNever& t) const { return t.bang.span; }
    Span operator()(const TypeInfer& t) const { return t.underscore.span; }
    Span operator()(const TypeMacro& t) const { return t.group.empty() ? t.bang.span : t.group[0].span; }
    Span operator()(const TypeVerbatim& t) const {
        return t.tokens.empty() ? Span{} : t.tokens[t.tokens.size() - 1].span;
    }
};

Span first_span(const TypeNode& t) { return visit(FirstSpan{}, t.value); }
Span last_span(const TypeNode& t) { return visit(LastSpan{}, t.value); }

}  // namespace
}  // namespace ty_print_impl

SpanRange TypeNode::span_range() const {
    return SpanRange{ty_print_impl::first_span(*this), ty_print_impl::last_span(*this)};
}

}  // namespace quorbet::syntax

// ---- construction, moves and drops of the nodes with forms ----

namespace quorbet::syntax {

TypeNode::TypeNode(TypePath&& form) : value(std::move(form)) {}
TypeNode::TypeNode(TypeReference&& form) : value(std::move(form)) {}
TypeNode::TypeNode(TypePtr&& form) : value(std::move(form)) {}
TypeNode::TypeNode(TypeSlice&& form) : value(std::move(form)) {}
TypeNode::TypeNode(TypeArray&& form) : value(std::move(form)) {}
TypeNode::TypeNode(TypeTuple&& form) : value(std::move(form)) {}
TypeNode::TypeNode(TypeParen&& form) : value(std::move(form)) {}
TypeNode::TypeNode(TypeGroup&& form) : value(std::move(form)) {}
TypeNode::TypeNode(Box<TypeBareFn>&& form) : value(std::move(form)) {}
TypeNode::TypeNode(TypeImplTrait&& form) : value(std::move(form)) {}
TypeNode::TypeNode(TypeTraitObject&& form) : value(std::move(form)) {}
TypeNode::TypeNode(TypeNever&& form) : value(std::move(form)) {}
TypeNode::TypeNode(TypeInfer&& form) : value(std::move(form)) {}
TypeNode::TypeNode(TypeMacro&& form) : value(std::move(form)) {}
TypeNode::TypeNode(TypeVerbatim&& form) : value(std::move(form)) {}
TypeNode::TypeNode(TypeNode&& other) noexcept = default;
TypeNode& TypeNode::operator=(TypeNode&& other) noexcept = default;
TypeNode::~TypeNode() = default;

TypeParamBound::TypeParamBound(TraitBound&& form) : value(std::move(form)) {}
TypeParamBound::TypeParamBound(LifetimeNode&& form) : value(std::move(form)) {}
TypeParamBound::TypeParamBound(TokenStream&& form) : value(std::move(form)) {}
TypeParamBound::TypeParamBound(TypeParamBound&& other) noexcept = default;
TypeParamBound& TypeParamBound::operator=(TypeParamBound&& other) noexcept = default;
TypeParamBound::~TypeParamBound() = default;

}  // namespace quorbet::syntax

// ---- copies ----

namespace quorbet::syntax {

TypeNode::TypeNode(const TypeNode& other) = default;
TypeNode& TypeNode::operator=(const TypeNode& other) {
    if (this != &other) *this = TypeNode(other);
    return *this;
}

TypeParamBound::TypeParamBound(const TypeParamBound& other) = default;
TypeParamBound& TypeParamBound::operator=(const TypeParamBound& other) {
    if (this != &other) *this = TypeParamBound(other);
    return *this;
}

LifetimeParam::LifetimeParam(const LifetimeParam& other) = default;
LifetimeParam::LifetimeParam(LifetimeParam&& other) noexcept = default;
LifetimeParam::~LifetimeParam() = default;

BoundLifetimes::BoundLifetimes(const BoundLifetimes& other) = default;
BoundLifetimes::BoundLifetimes(BoundLifetimes&& other) noexcept = default;
BoundLifetimes::~BoundLifetimes() = default;

TypeBareFn::TypeBareFn(const TypeBareFn& other) = default;
TypeBareFn::TypeBareFn(TypeBareFn&& other) noexcept = default;
TypeBareFn::~TypeBareFn() = default;

BareFnVariadic::BareFnVariadic(const BareFnVariadic& other) = default;
BareFnVariadic::BareFnVariadic(BareFnVariadic&& other) noexcept = default;
BareFnVariadic::~BareFnVariadic() = default;

BareFnArg::BareFnArg(const BareFnArg& other) = default;
BareFnArg::BareFnArg(BareFnArg&& other) noexcept = default;
BareFnArg::~BareFnArg() = default;

TypeReference::TypeReference(const TypeReference& other) = default;
TypeReference::TypeReference(TypeReference&& other) noexcept = default;
TypeReference::~TypeReference() = default;

}  // namespace quorbet::syntax
