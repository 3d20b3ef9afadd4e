// Expressions as token runs: finding where one ends without parsing it. Groups are
// single trees; what needs care are the `,` and `>` outside groups that belong to the
// expression: in angle brackets (turbofish, qualified paths), in a cast's type, and
// between closure bars.
#include "syntax/expr.hpp"

#include "base/vec.hpp"

#include "syntax/node.hpp"
#include "syntax/path.hpp"
#include "syntax/ty.hpp"

namespace quorbet::syntax {
// Helpers sit in `expr_impl`: the build puts several sources in one translation unit,
// where anonymous namespaces of different files would merge.
namespace expr_impl {
namespace {

using detail::peek_op;

// Past the angle-bracketed run that starts at the cursor's `<`, through the `>` that
// closes it; `->` inside (`Fn() -> R`) closes nothing.
void skip_angle(Cursor& c) {
    std::size_t depth = 0;
    bool after_minus = false;
    for (;;) {
        if (c.at_end()) {
            (void)c.check_punct('>');
            c.fail();
        }
        const Token& t = c.peek();
        if (t.is_punct('<')) {
            ++depth;
        } else if (t.is_punct('>') && !after_minus && --depth == 0) {
            c.bump();
            return;
        }
        after_minus = t.is_punct('-') && t.spacing == Spacing::Joint;
        c.bump();
    }
}

// `|a, b|` (the cursor at the first bar), then an optional `-> Type`.
void skip_closure_params(Cursor& c) {
    c.bump();
    while (!c.at_end() && !c.peek_punct('|')) c.bump();
    detail::expect_punct(c, '|');
    c.bump();
    if (peek_op(c, "->")) {
        c.bump();
        c.bump();
        skip_type(c, AllowPlus::No);
    }
}

// Keywords after which an operand starts (`return |x| x`, `move |x| x`); the keywords
// that are operands themselves are not among them.
bool keyword_before_operand(const Token& t) {
    if (!detail::is_keyword(t)) return false;
    static constexpr Str kOperands[] = {"self"_s, "Self"_s, "super"_s, "crate"_s, "true"_s, "false"_s, "_"_s, Str()};
    return !detail::ident_in(t, kOperands);
}

bool ends_expr(const Token& t, ExprEnd end) {
    return t.is_punct(',') || t.is_punct(';') || (end == ExprEnd::GenericArgument && t.is_punct('>'));
}

// One step of the scan over a punct; `operand` tells whether an operand may start here.
void scan_punct(Cursor& c, bool& operand) {
    const Token& t = c.peek();
    const char ch = t.text[0];
    if (detail::peek_colons(c) && detail::is_punct_at(c, 2, '<')) {
        c.bump();
        c.bump();
        skip_angle(c);
        operand = false;
    } else if (ch == '<' && operand) {
        skip_angle(c);  // a qualified path `<T as Trait>::C`
        operand = false;
    } else if (ch == '|' && operand) {
        skip_closure_params(c);
        operand = true;
    } else if (detail::is_lifetime_at(c, c.pos())) {
        c.bump();
        c.bump();
        operand = false;
    } else if ((ch == '|' || ch == '<') && t.spacing == Spacing::Joint && c.pos() + 1 < c.end() &&
               (c.stream()[c.pos() + 1].is_punct(ch) || c.stream()[c.pos() + 1].is_punct('='))) {
        c.bump();  // `||`, `<<`, `<=`, `|=` as operators: the second char starts nothing
        c.bump();
        operand = true;
    } else {
        c.bump();
        operand = ch != '?';
    }
}

// Whether the invisible group opened at `open` holds a plain path (`a::b`) that syn
// continues past the group: `⟦a::b⟧::C` or `⟦m⟧!(...)` (a `$p:path` or `$t:ty`
// fragment followed by more path or a `!`). syn then builds the longer path or the
// macro call, which prints without the group.
bool path_continues_after(const Cursor& c) {
    const TokenStream& s = c.stream();
    const std::size_t open = c.pos();
    const std::size_t close = open + s[open].match;
    if (close == open + 1) return false;
    for (std::size_t i = open + 1; i < close; ++i)
        if (s[i].kind != TokenKind::Ident && !s[i].is_punct(':')) return false;
    const std::size_t after = close + 1;
    if (detail::op_at(c, after, "::"))
        return after + 2 < c.end() && s[after + 2].kind == TokenKind::Ident;
    return after < c.end() && s[after].is_punct('!') && !detail::op_at(c, after, "!=");
}

// Scans one expression. `dropped` collects the invisible groups that syn's tree has
// no node for (see `path_continues_after`).
void scan(Cursor& c, ExprEnd end, Vec<std::size_t>& dropped) {
    bool operand = true;
    while (!c.at_end()) {
        const Token& t = c.peek();
        if (ends_expr(t, end)) break;
        switch (t.kind) {
            case TokenKind::Punct: scan_punct(c, operand); break;
            case TokenKind::Ident:
                if (t.is_ident("as")) {
                    c.bump();
                    skip_type(c, AllowPlus::No);
                    operand = false;
                } else {
                    operand = keyword_before_operand(t);
                    c.bump();
                }
                break;
            default:
                if (operand && t.is_open(Delimiter::None) && path_continues_after(c)) dropped.push_back(c.pos());
                operand = false;
                c.bump();
                break;
        }
    }
}

// Appends the trees of [begin, end) to `out` without the delimiters of the `dropped`
// groups, which hold a plain path: leaves only.
void copy_without(const TokenStream& s, std::size_t begin, std::size_t end, const Vec<std::size_t>& dropped,
                  TokenStream& out) {
    std::size_t next = 0;
    for (std::size_t i = begin; i < end; i = s.next_tree(i)) {
        if (next < dropped.size() && dropped[next] == i) {
            for (std::size_t k = i + 1; k < i + s[i].match; ++k) out.append_tree(s, k);
            ++next;
        } else {
            out.append_tree(s, i);
        }
    }
}

}  // namespace
}  // namespace expr_impl

ExprNode parse_expr(Cursor& c, ExprEnd end) {
    using namespace expr_impl;
    const std::size_t begin = c.pos();
    if (c.at_end() || ends_expr(c.peek(), end)) detail::fail_expected(c, "an expression");
    Vec<std::size_t> dropped;
    scan(c, end, dropped);
    ExprNode expr;
    copy_without(c.stream(), begin, c.pos(), dropped, expr.tokens);
    return expr;
}

SpanRange run_span(const TokenStream& tokens) {
    if (tokens.empty()) return SpanRange::call_site();
    return SpanRange{tokens[0].span, tokens[tokens.size() - 1].span};
}

}  // namespace quorbet::syntax
