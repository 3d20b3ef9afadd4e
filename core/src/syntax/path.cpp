// Lookahead helpers shared by the parsers, mod-style paths, lifetimes and const
// arguments; ty.cpp reads paths in type position, path_print.cpp prints paths and
// holds their services.
#include "syntax/path.hpp"


#include "base/maybe.hpp"
#include "base/string.hpp"
#include "syntax/lit.hpp"
#include "syntax/ty.hpp"

namespace quorbet::syntax {
// Helpers sit in `path_impl`: the build puts several sources in one translation unit,
// where anonymous namespaces of different files would merge.
namespace path_impl {
namespace {

// syn's keywords of two letters or more that start with `first`, separated by spaces.
const char* keywords_from(char first) {
    switch (first) {
        case 'a': return "abstract as async await";
        case 'b': return "become box break";
        case 'c': return "const continue crate";
        case 'd': return "do dyn";
        case 'e': return "else enum extern";
        case 'f': return "false final fn for";
        case 'i': return "if impl in";
        case 'l': return "let loop";
        case 'm': return "macro match mod move mut";
        case 'o': return "override";
        case 'p': return "priv pub";
        case 'r': return "ref return";
        case 'S': return "Self";
        case 's': return "self static struct super";
        case 't': return "trait true try type typeof";
        case 'u': return "unsafe unsized use";
        case 'v': return "virtual";
        case 'w': return "where while";
        case 'y': return "yield";
        default: return "";
    }
}

}  // namespace
}  // namespace path_impl

namespace detail {

bool is_keyword(const Token& t) {
    if (t.kind != TokenKind::Ident || t.raw || t.text.empty() || t.text.size() > 8) return false;
    const Str text = t.text;
    if (text.size() == 1) return text[0] == '_';
    // By first letter: most identifiers are rejected at once.
    for (const char* word = path_impl::keywords_from(text[0]); *word != '\0';) {
        std::size_t n = 0;
        while (word[n] != '\0' && word[n] != ' ') ++n;
        if (Str(word, n) == text) return true;
        word += word[n] == ' ' ? n + 1 : n;
    }
    return false;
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

bool peek_colons(const Cursor& c) { return peek_op(c, "::"); }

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

void take_colons(Cursor& c, PathNode& path) {
    for (int i = 0; i < 2; ++i) {
        path.colons.append_tree(c.stream(), c.pos());
        c.bump();
    }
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

void fail_keyword(const Cursor& c, const Token& t) {
    c.fail_here("expected identifier, found keyword `" + t.text + "`");
}

void fail_expected(const Cursor& c, Str what) {
    const String w(what);
    c.fail_here(c.at_end() ? "unexpected end of input, expected " + w : "expected " + w);
}

void expect_punct(Cursor& c, char ch) {
    if (!c.check_punct(ch)) c.fail();
}

void expect_end(Cursor& inner) {
    if (!inner.at_end()) inner.fail();
}

}  // namespace detail

namespace path_impl {
namespace {

constexpr Str kModStyleKeywords[] = {"Self"_s, "self"_s, "super"_s, "crate"_s, Str()};

// Besides plain identifiers a mod-style segment may be `self`, `super`, `crate` or
// `Self`; with `keywords` (a meta item's path) any identifier is one.
const Token& segment_ident(Cursor& c, bool keywords) {
    if (!keywords && !c.at_end() && c.peek().kind == TokenKind::Ident) {
        const Token& t = c.peek();
        if (!detail::is_plain_ident(t) && !detail::ident_in(t, kModStyleKeywords)) detail::fail_keyword(c, t);
    }
    if (!c.check_any_ident()) c.fail();
    const Token& t = c.peek();
    c.bump();
    return t;
}

}  // namespace
}  // namespace path_impl

PathSegment& PathSegments::push_ident(const Token& ident) {
    return items.emplace_back(IdentNode{ident});
}

void detail::parse_path_segments(Cursor& c, PathNode& path, bool keywords) {
    if (path.segments.empty() && peek_colons(c)) {
        path.leading_colon = true;
        take_colons(c, path);
    }
    for (;;) {
        path.segments.push_ident(path_impl::segment_ident(c, keywords));
        // A meta item's caller lists `::` among what an error after the path expected.
        if (!(keywords ? c.check_op("::") : peek_colons(c))) return;
        take_colons(c, path);
    }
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
        if (!detail::peek_colons(c)) return path;
        detail::take_colons(c, path);
    }
    detail::parse_path_segments(c, path, false);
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
std::size_t detail::skip_lifetime(Cursor& c) {
    Cursor grouped = c;
    const bool in_group = c.invisible_holding(path_impl::is_one_lifetime, grouped);
    const Cursor& from = in_group ? grouped : c;
    const std::size_t at = from.pos();
    if (!detail::is_lifetime_at(from, at)) detail::fail_expected(c, "lifetime");
    c.bump();
    if (!in_group) c.bump();  // the `'` and the name, or the group holding them
    return at;
}

void parse_lifetime(Cursor& c, LifetimeNode& into) {
    const std::size_t at = detail::skip_lifetime(c);
    const TokenStream& s = c.stream();
    into.apostrophe = s[at];
    into.ident.token = s[at + 1];
}

void write_lifetime(Cursor& c, TokenStream& out) {
    const std::size_t at = detail::skip_lifetime(c);
    out.append_tree(c.stream(), at);
    out.append_tree(c.stream(), at + 1);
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
    if (lit.end - lit.begin > 1) e.tokens.append_tree(s, lit.begin);  // the `-` of `-⟦1⟧`
    e.tokens.append_tree(s, lit.end - 1);
    while (c.pos() < lit.after) c.bump();
    return e;
}

}  // namespace
}  // namespace path_impl

bool detail::is_number(const Token& t) {
    if (t.kind != TokenKind::Literal) return false;
    const LitKind kind = classify_literal(t.text);
    return kind == LitKind::Int || kind == LitKind::Float;
}

Maybe<detail::GroupedLit> detail::lit_through_groups(const Cursor& c) {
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

}  // namespace quorbet::syntax
