// Paths and generic arguments: lookahead helpers and parsing; path_print.cpp prints
// them and holds the path services.
#include "syntax/path.hpp"

#include <initializer_list>

#include "base/maybe.hpp"
#include "base/string.hpp"
#include "syntax/lit.hpp"
#include "syntax/ty.hpp"

namespace quorbet::syntax {
namespace detail {

bool is_keyword(const Token& t) {
    if (t.kind != TokenKind::Ident || t.raw || t.text.empty() || t.text.size() > 8) return false;
    // syn's list of keywords, by first letter: most identifiers are rejected at once.
    const auto any = [&t](std::initializer_list<Str> words) {
        for (Str w : words)
            if (t.text == w) return true;
        return false;
    };
    switch (t.text[0]) {
        case '_': return t.text.size() == 1;
        case 'a': return any({"abstract", "as", "async", "await"});
        case 'b': return any({"become", "box", "break"});
        case 'c': return any({"const", "continue", "crate"});
        case 'd': return any({"do", "dyn"});
        case 'e': return any({"else", "enum", "extern"});
        case 'f': return any({"false", "final", "fn", "for"});
        case 'i': return any({"if", "impl", "in"});
        case 'l': return any({"let", "loop"});
        case 'm': return any({"macro", "match", "mod", "move", "mut"});
        case 'o': return any({"override"});
        case 'p': return any({"priv", "pub"});
        case 'r': return any({"ref", "return"});
        case 'S': return any({"Self"});
        case 's': return any({"self", "static", "struct", "super"});
        case 't': return any({"trait", "true", "try", "type", "typeof"});
        case 'u': return any({"unsafe", "unsized", "use"});
        case 'v': return any({"virtual"});
        case 'w': return any({"where", "while"});
        case 'y': return any({"yield"});
        default: return false;
    }
}

bool is_lifetime_at(const Cursor& c, std::size_t i) {
    const TokenStream& s = c.stream();
    return i + 1 < c.end() && s[i].is_punct('\'') && s[i].spacing == Spacing::Joint &&
           s[i + 1].kind == TokenKind::Ident;
}

std::size_t skip(const Cursor& c, std::size_t i, std::size_t n) {
    const TokenStream& s = c.stream();
    for (; n > 0 && i < c.end(); --n) i = is_lifetime_at(c, i) ? i + 2 : s.next_tree(i);
    return i < c.end() ? i : c.end();
}

const Token* look(const Cursor& c, std::size_t n) {
    const std::size_t i = skip(c, c.pos(), n);
    return i < c.end() ? &c.stream()[i] : nullptr;
}

bool op_at(const Cursor& c, std::size_t i, Str op) {
    const TokenStream& s = c.stream();
    for (std::size_t k = 0; k < op.size(); ++k, ++i) {
        if (i >= c.end() || !s[i].is_punct(op[k])) return false;
        if (k + 1 < op.size() && s[i].spacing != Spacing::Joint) return false;
    }
    return true;
}

bool is_punct_at(const Cursor& c, std::size_t n, char ch) {
    const Token* t = look(c, n);
    return t != nullptr && t->is_punct(ch);
}

void skip_empty_groups(Cursor& c) {
    while (c.at_invisible_group() && c.invisible_contents().at_end()) c.bump();
}

Token take(Cursor& c) {
    Token t = c.peek();
    c.bump();
    return t;
}

PunctPair take_pair(Cursor& c) {
    PunctPair p{take(c), Token{}};
    p.second = take(c);
    return p;
}

TokenStream copy_trees(const TokenStream& s, std::size_t begin, std::size_t end) {
    TokenStream out;
    for (std::size_t i = begin; i < end; i = s.next_tree(i)) out.append_tree(s, i);
    return out;
}

void push_close(TokenStream& out, const Token& open) {
    Token t;
    t.kind = TokenKind::Close;
    t.delimiter = open.delimiter;
    t.span = open.span;
    out.push(std::move(t));
}

void push_pair(TokenStream& out, const PunctPair& pair) {
    out.push(pair.first);
    out.push(pair.second);
}

void fail_expected(const Cursor& c, Str what) {
    const String w(what);
    c.fail_here(c.at_end() ? "unexpected end of input, expected " + w : "expected " + w);
}

void expect_end(Cursor& inner) {
    if (!inner.at_end()) inner.fail();
}

}  // namespace detail

// Helpers sit in `path_impl`: the build puts several sources in one translation unit,
// where anonymous namespaces of different files would merge.
namespace path_impl {
namespace {

using detail::look;
using detail::peek_op;
using detail::take;

bool peek_lt_args(const Cursor& c) {
    return (c.peek_punct('<') && !peek_op(c, "<=") && !peek_op(c, "<<=")) ||
           (peek_op(c, "::") && detail::is_punct_at(c, 2, '<'));
}

bool peek_paren_args(const Cursor& c) {
    if (detail::peek_group(c, Delimiter::Parenthesis)) return true;
    const Token* third = look(c, 2);
    return peek_op(c, "::") && third != nullptr && third->is_open(Delimiter::Parenthesis);
}

// `try` is a segment of type paths (`try::x` from edition 2015 code), not of
// mod-style ones, as in syn.
IdentNode parse_segment_ident(Cursor& c, bool allow_try) {
    if (!c.at_end() && c.peek().kind == TokenKind::Ident) {
        const Token& t = c.peek();
        if (detail::is_plain_ident(t) || t.is_ident("Self") || t.is_ident("self") || t.is_ident("super") ||
            t.is_ident("crate") || (allow_try && t.is_ident("try")))
            return IdentNode{take(c)};
        c.fail_here("expected identifier, found keyword `" + t.text + "`");
    }
    if (!c.check_any_ident()) c.fail();
    return IdentNode{take(c)};
}

}  // namespace

// Outside the anonymous namespace, so that the compiler does not inline them into the
// frames of the recursive descent (`Vec<Vec<...>>` recurses through here).
GenericArgument parse_generic_argument(Cursor& c);

// A `$p:path` fragment (`<T as $p>::X`): syn reads the path through the group, which
// then prints without it; more segments may follow the group. Apart from
// `parse_path`, whose frame the recursion pays at every level.
PathNode parse_grouped_path(Cursor& c) {
    Cursor::DepthGuard guard(c);
    Cursor inner = c.enter();
    PathNode path = parse_path(inner);
    detail::expect_end(inner);
    c.bump();
    if (!holds_alternative<ParenthesizedArgs>(path.segments.items.back().arguments))
        detail::parse_path_rest(c, path);
    return path;
}

// How many `ident::` come before the cursor's next segment that is not followed by
// `::`: the segments of the path ahead, to size its vector once.
std::size_t count_segments(const Cursor& c) {
    std::size_t n = 1;
    for (std::size_t i = c.pos(); i + 3 < c.end() && c.stream()[i].kind == TokenKind::Ident &&
                                  detail::op_at(c, i + 1, "::") && c.stream()[i + 3].kind == TokenKind::Ident;
         i += 3)
        ++n;
    return n;
}

}  // namespace path_impl

namespace detail {

void parse_angle_bracketed_args(Cursor& c, AngleBracketedArgs& args) {
    using namespace path_impl;
    if (peek_op(c, "::")) args.colon2 = detail::take_pair(c);
    if (!c.check_punct('<')) c.fail();
    args.lt = take(c);
    while (!c.peek_punct('>')) {
        args.args.items.push_back(parse_generic_argument(c));
        if (c.peek_punct('>')) break;
        if (!c.peek_punct(',')) {
            (void)c.check_punct(',');
            (void)c.check_punct('>');
            c.fail();
        }
        args.args.push_separator(take(c));
    }
    args.gt = take(c);
}

void parse_parenthesized_args(Cursor& c, ParenthesizedArgs& args) {
    if (peek_op(c, "::")) {  // `Fn::()`: the `::` is dropped, as syn does
        c.bump();
        c.bump();
    }
    args.paren = c.peek();
    Cursor inner = c.enter();
    c.bump();
    while (!inner.at_end()) {
        args.inputs.push(parse_type(inner));
        if (inner.at_end()) break;
        if (!inner.check_punct(',')) inner.fail();
        args.inputs.push_separator(take(inner));
    }
    if (peek_op(c, "->")) {
        args.output.arrow = detail::take_pair(c);
        args.output.ty = Box<TypeNode>(parse_type(c, AllowPlus::No));
    }
}

// One segment of a type-position path. Returns whether it took `Fn()` arguments,
// after which the path ends.
bool parse_segment(Cursor& c, PathSegment& seg) {
    using namespace path_impl;
    const bool keyword_segment = !c.at_end() && (c.peek().is_ident("self") || c.peek().is_ident("super") ||
                                                 c.peek().is_ident("crate") || c.peek().is_ident("try"));
    seg.ident = parse_segment_ident(c, true);
    if (keyword_segment) return false;
    if (peek_lt_args(c)) parse_angle_bracketed_args(c, seg.arguments.emplace<AngleBracketedArgs>());
    // `Fn<>()` takes the parenthesised arguments in place of the empty `<>`, as syn does.
    const auto* angle = get_if<AngleBracketedArgs>(&seg.arguments);
    if ((!seg.has_arguments() || angle->args.empty()) && peek_paren_args(c)) {
        parse_parenthesized_args(c, seg.arguments.emplace<ParenthesizedArgs>());
        return true;
    }
    return false;
}

void parse_path_rest(Cursor& c, PathNode& path) {
    while (peek_op(c, "::")) {
        const Token* third = look(c, 2);
        if (third != nullptr && third->is_open(Delimiter::Parenthesis)) break;
        path.segments.push_separator(take_pair(c));
        if (parse_segment(c, path.segments.items.emplace_back())) break;
    }
}

}  // namespace detail

PathNode parse_path(Cursor& c) {
    using namespace path_impl;
    if (detail::peek_group(c, Delimiter::None)) return parse_grouped_path(c);
    PathNode path;
    if (peek_op(c, "::")) path.leading_colon = detail::take_pair(c);
    path.segments.items.reserve(count_segments(c));
    if (!detail::parse_segment(c, path.segments.items.emplace_back())) detail::parse_path_rest(c, path);
    return path;
}

// A `$p:path` fragment is read through its group (`pub(in ⟦a::b⟧)`, `#[⟦a::b⟧]`), which
// the path then prints without, as syn does; more segments may follow the group.
PathNode parse_mod_style_path(Cursor& c) {
    using namespace path_impl;
    PathNode path;
    if (c.at_invisible_group()) {
        Cursor::DepthGuard guard(c);
        Cursor inner = c.invisible_contents();
        path = parse_mod_style_path(inner);
        detail::expect_end(inner);
        c.bump();
        if (!peek_op(c, "::")) return path;
        path.segments.push_separator(detail::take_pair(c));
    } else if (peek_op(c, "::")) {
        path.leading_colon = detail::take_pair(c);
    }
    for (;;) {
        path.segments.push(PathSegment{parse_segment_ident(c, false)});
        if (!peek_op(c, "::")) break;
        path.segments.push_separator(detail::take_pair(c));
    }
    return path;
}

namespace path_impl {
namespace {

bool is_one_lifetime(const Cursor& contents) {
    return detail::is_lifetime_at(contents, contents.pos()) && contents.pos() + 2 == contents.end();
}

}  // namespace
}  // namespace path_impl

// A `$lt:lifetime` fragment is read through its group, which syn's tree does not keep.
LifetimeNode parse_lifetime(Cursor& c) {
    using namespace path_impl;
    Cursor grouped = c;
    const bool in_group = c.invisible_holding(is_one_lifetime, grouped);
    Cursor& from = in_group ? grouped : c;
    if (!detail::is_lifetime_at(from, from.pos())) detail::fail_expected(c, "lifetime");
    LifetimeNode lt;
    lt.apostrophe = take(from);
    lt.ident = IdentNode{take(from)};
    if (in_group) c.bump();
    return lt;
}

bool peek_lifetime(const Cursor& c) {
    Cursor grouped = c;
    return detail::is_lifetime_at(c, c.pos()) || c.invisible_holding(path_impl::is_one_lifetime, grouped);
}

namespace path_impl {
namespace {

// Past the Open tokens of invisible groups from `i` on, or, with `closes`, past
// their Close tokens: syn's cursor steps into such a group to read a token and out
// of it at its end.
std::size_t skip_invisible(const TokenStream& s, std::size_t i, std::size_t end, bool closes) {
    const TokenKind kind = closes ? TokenKind::Close : TokenKind::Open;
    while (i < end && s[i].kind == kind && s[i].delimiter == Delimiter::None) ++i;
    return i;
}

bool is_number(const Token& t) {
    if (t.kind != TokenKind::Literal) return false;
    const LitKind kind = classify_literal(t.text);
    return kind == LitKind::Int || kind == LitKind::Float;
}

// A const argument starts with a literal, `true`/`false`, `-` and a number, or a
// block; invisible groups are looked through, as syn does.
bool starts_const_argument(const Cursor& c) {
    if (detail::lit_through_groups(c)) return true;
    const TokenStream& s = c.stream();
    const std::size_t i = skip_invisible(s, c.pos(), c.end(), false);
    return i < c.end() && s[i].is_open(Delimiter::Brace);
}

// Whether the groups the literal was read through end with it (`⟦1⟧`, `-⟦1⟧`), not
// `⟦1 + 2⟧`: only then is the literal the whole argument.
bool groups_end_with(const Cursor& c, const detail::GroupedLit& lit) {
    std::size_t i = c.pos();
    while (i < lit.after) i = c.stream().next_tree(i);
    return i == lit.after;
}

// The tokens of the literal without the groups, as syn's tree holds them; the cursor
// moves past the groups.
ExprNode take_grouped_lit(Cursor& c, const detail::GroupedLit& lit) {
    const TokenStream& s = c.stream();
    ExprNode e;
    if (lit.end - lit.begin > 1) e.tokens.push(s[lit.begin]);  // the `-` of `-⟦1⟧`
    e.tokens.push(s[lit.end - 1]);
    while (c.pos() < lit.after) c.bump();
    return e;
}

}  // namespace
}  // namespace path_impl

Maybe<detail::GroupedLit> detail::lit_through_groups(const Cursor& c) {
    using path_impl::is_number;
    using path_impl::skip_invisible;
    const TokenStream& s = c.stream();
    const std::size_t begin = skip_invisible(s, c.pos(), c.end(), false);
    if (begin >= c.end()) return nothing;
    std::size_t last = begin;
    if (s[begin].is_punct('-')) {
        // `-` and the number may sit in different groups: `-⟦1⟧`, `⟦-⟧1`.
        last = skip_invisible(s, skip_invisible(s, begin + 1, c.end(), true), c.end(), false);
        if (last >= c.end() || !is_number(s[last])) return nothing;
    } else if (!(s[begin].kind == TokenKind::Literal || s[begin].is_ident("true") || s[begin].is_ident("false"))) {
        return nothing;
    }
    return detail::GroupedLit{begin, last + 1, skip_invisible(s, last + 1, c.end(), true)};
}

// A literal (`$n:literal`, `$n:expr`), a block, or, where `ident` allows, an
// identifier inside invisible groups is read through them, and the groups are
// dropped, as syn does.
ExprNode detail::parse_const_argument(Cursor& c, bool ident) {
    const Maybe<GroupedLit> lit = lit_through_groups(c);
    if (lit && path_impl::groups_end_with(c, *lit)) return path_impl::take_grouped_lit(c, *lit);
    const TokenStream& s = c.stream();
    if (detail::peek_group(c, Delimiter::None)) {
        std::size_t begin = c.pos() + 1;
        std::size_t end = c.pos() + c.peek().match;
        while (begin < end && s[begin].is_open(Delimiter::None) && begin + s[begin].match + 1 == end) {
            end = begin + s[begin].match;
            ++begin;
        }
        const Token& first = s[begin];
        const bool word = end - begin == 1 && ident && is_plain_ident(first);
        const bool block = first.is_open(Delimiter::Brace) && begin + first.match + 1 == end;
        if (word || block) {
            ExprNode e{copy_trees(s, begin, end)};
            c.bump();
            return e;
        }
    }
    return parse_expr(c, ExprEnd::GenericArgument);
}

namespace path_impl {
namespace {

// `Item = T`, `N = 3`, `Item: Bound` begin with a plain segment: no leading `::`,
// one segment, no `Fn()` arguments.
const PathSegment* assoc_head(const TypeNode& ty) {
    const auto* tp = get_if<TypePath>(&ty.value);
    if (tp == nullptr || tp->qself || tp->path.leading_colon || tp->path.segments.size() != 1)
        return nullptr;
    const PathSegment& seg = tp->path.segments.items[0];
    return holds_alternative<ParenthesizedArgs>(seg.arguments) ? nullptr : &seg;
}

Box<AngleBracketedArgs> assoc_generics(PathSegment& seg) {
    auto* angle = get_if<AngleBracketedArgs>(&seg.arguments);
    return angle != nullptr ? Box<AngleBracketedArgs>(std::move(*angle)) : Box<AngleBracketedArgs>();
}

}  // namespace

GenericArgument parse_assoc(Cursor& c, TypeNode ty) {
    PathSegment seg = std::move(get<TypePath>(ty.value).path.segments.items[0]);
    if (c.peek_punct('=')) {
        Token eq = take(c);
        if (starts_const_argument(c))
            return GenericArgument{AssocConst{std::move(seg.ident), assoc_generics(seg), std::move(eq),
                                              detail::parse_const_argument(c, false)}};
        return GenericArgument{AssocType{std::move(seg.ident), assoc_generics(seg), std::move(eq),
                                         Box<TypeNode>(parse_type(c))}};
    }
    Constraint con{std::move(seg.ident), assoc_generics(seg), take(c), {}};
    con.bounds = parse_bounds(c);
    return GenericArgument{std::move(con)};
}

GenericArgument parse_generic_argument(Cursor& c) {
    if (peek_lifetime(c) && !detail::is_punct_at(c, 1, '+')) return GenericArgument{parse_lifetime(c)};
    if (starts_const_argument(c)) return GenericArgument{detail::parse_const_argument(c, false)};
    Box<TypeNode> ty(parse_type(c));
    if (assoc_head(*ty) != nullptr && (c.peek_punct('=') || c.peek_punct(':')))
        return parse_assoc(c, std::move(*ty));
    return GenericArgument{std::move(ty)};
}

}  // namespace path_impl
}  // namespace quorbet::syntax
