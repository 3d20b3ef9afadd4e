// Parsing of types (bounds are in ty_bounds.cpp). The order of the tests and the way
// ambiguous input splits (`(Trait) + Send`, invisible groups followed by `::`) are syn's.
#include "syntax/ty.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "maybe.hpp"
#include "syntax/ty_bounds.hpp"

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

TypeNode parse_path_type(Cursor& c, Box<BoundLifetimes> lifetimes, bool allow_plus) {
    if (c.peek_punct('<')) return TypeNode{parse_qself_path(c)};
    TypeNode node{TypePath{{}, parse_path(c)}};
    PathNode& path = get<TypePath>(node.value).path;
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

// One argument; the first may be a receiver (`self: T`, `mut self`), which syn keeps
// as verbatim tokens when it carries `mut`.
BareFnArg parse_fn_arg(Cursor& c, bool allow_self) {
    BareFnArg arg;
    const std::size_t begin = c.pos();
    const bool has_mut_self = allow_self && at_mut_self(c);
    if (has_mut_self) c.bump();
    bool has_self = false;
    bool named_start = false;
    if (!c.at_end()) {
        const Token& t = c.peek();
        named_start = is_plain_ident(t) || t.is_ident("_");
        has_self = !named_start && allow_self && t.is_ident("self");
        named_start = named_start || has_self;
    }
    if (named_start && detail::is_punct_at(c, 1, ':') && !detail::peek_op_nth(c, 1, "::")) {
        arg.name = IdentNode{take(c)};
        arg.colon = take(c);
    } else {
        has_self = false;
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
    if (c.at_end() || !(is_plain_ident(c.peek()) || c.peek().is_ident("_"))) return false;
    return detail::is_punct_at(c, 1, ':') && detail::peek_op_nth(c, 2, "...");
}

BareFnVariadic parse_variadic(Cursor& c, TokenStream attrs) {
    BareFnVariadic v;
    v.attrs = std::move(attrs);
    if (!c.at_end() && c.peek().kind == TokenKind::Ident) {
        v.name = IdentNode{take(c)};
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
    const std::string& s = t.text;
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
    if (c.at_end() || !(starts_path(c) && !c.peek_punct('<') && !peek_op(c, "::")))
        fail_expected(c, "`fn`, `unsafe`, `extern`, or a trait path");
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
