// Identifiers, lifetimes and paths; a segment's generic arguments are kept as the
// tokens syn prints for them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "base/maybe.hpp"
#include "base/str.hpp"
#include "syntax/cursor.hpp"
#include "syntax/expr.hpp"
#include "syntax/node.hpp"
#include "syntax/token.hpp"

namespace quorbet::syntax {

struct IdentNode {
    Token token;  // an Ident token, kept whole so that emitting it copies the input

    [[nodiscard]] Str text() const { return token.text; }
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

// What follows a segment's identifier: nothing, `<...>` (maybe after a turbofish `::`),
// or `(A, B) -> R`.
enum class SegmentArgs : std::uint8_t { None, Angle, Paren };

struct PathSegment {
    IdentNode ident;  // also `self`, `super`, `crate`, `Self`, `$crate`
    SegmentArgs kind = SegmentArgs::None;
    // The arguments as syn prints them (lifetimes first in `<...>`); empty for None.
    TokenStream arguments;

    PathSegment() = default;
    explicit PathSegment(IdentNode id) : ident(std::move(id)) {}

    [[nodiscard]] bool has_arguments() const { return kind != SegmentArgs::None; }
};

// A path's segments, in order; never empty once parsed.
struct PathSegments {
    Vec<PathSegment> items;

    [[nodiscard]] bool empty() const { return items.empty(); }
    [[nodiscard]] std::size_t size() const { return items.size(); }
    // A segment of the identifier `ident`, without arguments, built in place.
    PathSegment& push_ident(const Token& ident);
};

struct PathNode {
    PathSegments segments;
    // Every `::` of the path as its two Punct tokens, in source order: the leading one
    // first when there is one, then one between each two segments.
    TokenStream colons;
    bool leading_colon = false;

    [[nodiscard]] SpanRange span_range() const;
    // True for a path of one segment without arguments and without a leading `::`.
    [[nodiscard]] bool is_ident() const { return get_ident() != nullptr; }
    // True when that single identifier is `name` (not raw).
    [[nodiscard]] bool is_ident(Str name) const;
    // The single identifier of such a path, else nullptr.
    [[nodiscard]] const IdentNode* get_ident() const;
    // Leading `::`, segment identifiers and arguments compared; arguments by their
    // tokens' kinds and texts, never by span or spacing. For tests: defined in
    // syntax/debug_path.cpp, which users' builds leave out.
    friend bool operator==(const PathNode& a, const PathNode& b);
    friend bool operator!=(const PathNode& a, const PathNode& b) { return !(a == b); }
};

namespace detail {

// Lookahead helpers shared by the parsers of paths, types, expressions and generics.
// None of them records an expectation in the cursor.

// A keyword that cannot be an identifier of a type, parameter or segment (`_` too).
[[nodiscard]] bool is_keyword(const Token& t);
// An identifier that is not such a keyword (a raw identifier always is one).
[[nodiscard]] inline bool is_plain_ident(const Token& t) {
    return t.kind == TokenKind::Ident && (t.raw || !is_keyword(t));
}
// Index of the token `n` steps past index `i` of the cursor's stream, where a lifetime
// and a group each count as one step; the cursor's end when it runs out.
[[nodiscard]] std::size_t skip(const Cursor& c, std::size_t i, std::size_t n);
// The token `n` steps ahead of the cursor (0: the current one), or nullptr.
[[nodiscard]] const Token* look(const Cursor& c, std::size_t n);
// Whether `op` (puncts, all but the last joint) starts at stream index `i`.
[[nodiscard]] bool op_at(const Cursor& c, std::size_t i, Str op);
[[nodiscard]] inline bool peek_op(const Cursor& c, Str op) {
    return op_at(c, c.pos(), op);
}
// A `::` at the cursor: the parsers' most frequent lookahead, one call each.
[[nodiscard]] bool peek_colons(const Cursor& c);
[[nodiscard]] inline bool peek_op_nth(const Cursor& c, std::size_t n, Str op) {
    return op_at(c, skip(c, c.pos(), n), op);
}
[[nodiscard]] bool is_punct_at(const Cursor& c, std::size_t n, char ch);
[[nodiscard]] inline bool peek_group(const Cursor& c, Delimiter d) {
    return !c.at_end() && c.peek().is_open(d);
}
[[nodiscard]] bool is_lifetime_at(const Cursor& c, std::size_t i);

// Past empty invisible groups (a `$v:vis` that matched nothing), which syn passes
// over when it reads the next keyword or name.
void skip_empty_groups(Cursor& c);
// The current token, then advances past it (a whole group for an Open token).
[[nodiscard]] Token take(Cursor& c);
// The `::` at the cursor, appended to the path's separators.
void take_colons(Cursor& c, PathNode& path);
// Appends `::`-separated segments at the cursor to `path`, a leading `::` first when
// the path has no segment yet; `keywords` allows any identifier as a segment, as a
// meta item's path does, and an error after such a path lists `::` as expected.
void parse_path_segments(Cursor& c, PathNode& path, bool keywords);
// The tokens of the trees in [begin, end) of the cursor's stream.
[[nodiscard]] TokenStream copy_trees(const TokenStream& s, std::size_t begin, std::size_t end);
// Appends the Close token that ends the group opened by `open`.
void push_close(TokenStream& out, const Token& open);

// Moves past a lifetime as parse_lifetime reads one; the stream index of its `'`.
[[nodiscard]] std::size_t skip_lifetime(Cursor& c);
// "expected identifier, found keyword `KW`" at the cursor, `t` being its token.
[[noreturn]] void fail_keyword(const Cursor& c, const Token& t);
// "expected WHAT" at the cursor, or "unexpected end of input, expected WHAT".
[[noreturn]] void fail_expected(const Cursor& c, Str what);
// Fails, expecting `ch`, unless the cursor is at the punct `ch`, which it leaves to
// be read.
void expect_punct(Cursor& c, char ch);
// Fails unless the group cursor `inner` has nothing left.
void expect_end(Cursor& inner);
// Outer attributes `#[...]` of generic parameters, where predicates and fn pointer
// arguments, parsed as the attributes of items are (syntax/attr.cpp) and kept as the
// tokens syn prints for them.
[[nodiscard]] TokenStream parse_outer_attrs(Cursor& c);

// A literal read through invisible groups as syn reads one (a literal token,
// `true`/`false`, or `-` and a number, the groups entered and left wherever they
// sit: `⟦1⟧`, `-⟦1⟧`, `⟦-⟧1`): [begin, end) holds its tokens, `after` is the
// position past the Close tokens of the groups that end right after it.
struct GroupedLit {
    std::size_t begin;
    std::size_t end;
    std::size_t after;
};
[[nodiscard]] Maybe<GroupedLit> lit_through_groups(const Cursor& c);
// An integer or float literal token, as the number of a negative literal must be.
[[nodiscard]] bool is_number(const Token& t);
// A const generic argument (`ident` false) or a const parameter's default (`ident`
// true): a token run up to `,` or `>`.
[[nodiscard]] ExprNode parse_const_argument(Cursor& c, bool ident);

}  // namespace detail
}  // namespace quorbet::syntax

