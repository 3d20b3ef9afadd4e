// Identifiers, lifetimes, paths with their generic arguments, and qualified selves.
// These nodes hold types (`Vec<T>`), so using them needs `TypeNode` complete: this
// header ends by including syntax/ty.hpp.
#pragma once

#include <cstddef>

#include "base/maybe.hpp"
#include "base/str.hpp"
#include "syntax/cursor.hpp"
#include "syntax/expr.hpp"
#include "syntax/node.hpp"
#include "base/one_of.hpp"
#include "syntax/token.hpp"

namespace quorbet::syntax {

struct TypeNode;
struct TypeParamBound;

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

    LifetimeNode() = default;
    // Out of line, compiled once rather than in every source that copies or drops one.
    // Nothing assigns a copy over one, so that assignment is not compiled at all.
    LifetimeNode(const LifetimeNode& other);
    LifetimeNode(LifetimeNode&& other) noexcept;
    LifetimeNode& operator=(const LifetimeNode& other) = delete;
    LifetimeNode& operator=(LifetimeNode&& other) noexcept;
    ~LifetimeNode();
};

// A two-character operator, `::` or `->`: two Punct tokens, the first one joint.
struct PunctPair {
    Token first;
    Token second;
};

struct ReturnType {
    Maybe<PunctPair> arrow;  // `->`, absent when no return type is written
    Box<TypeNode> ty;                // set exactly when `arrow` is

    ReturnType() = default;
    // Out of line, compiled once rather than in every source that copies or drops one.
    // Nothing assigns over one, so neither assignment is compiled at all.
    ReturnType(const ReturnType& other);
    ReturnType(ReturnType&& other) noexcept;
    ReturnType& operator=(const ReturnType& other) = delete;
    ReturnType& operator=(ReturnType&& other) = delete;
    ~ReturnType();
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
    // A const argument is a literal, a negative literal, `true`/`false` or a block (an
    // invisible group around one of these is dropped, as syn reads through it); a bare
    // identifier is ambiguous with a type and parses as one, as rustc and syn do.
    OneOf<LifetimeNode, Box<TypeNode>, ExprNode, AssocType, AssocConst, Constraint> value;

    GenericArgument() = default;
    // One constructor per form, out of line like the members below.
    explicit GenericArgument(LifetimeNode&& form);
    explicit GenericArgument(Box<TypeNode>&& form);
    explicit GenericArgument(ExprNode&& form);
    explicit GenericArgument(AssocType&& form);
    explicit GenericArgument(AssocConst&& form);
    explicit GenericArgument(Constraint&& form);
    // Out of line, so that a source moving or dropping a GenericArgument does not compile the
    // whole tree of forms below it again.
    GenericArgument(const GenericArgument& other);
    GenericArgument(GenericArgument&& other) noexcept;
    GenericArgument& operator=(const GenericArgument& other);
    GenericArgument& operator=(GenericArgument&& other) noexcept;
    ~GenericArgument();
};

// `<A, B>`, optionally with the turbofish `::` before it.
struct AngleBracketedArgs {
    Maybe<PunctPair> colon2;
    Token lt;
    Punctuated<GenericArgument> args;
    Token gt;

    AngleBracketedArgs() = default;
    // Out of line, compiled once rather than in every source that copies or drops one.
    // Nothing assigns over one, so neither assignment is compiled at all.
    AngleBracketedArgs(const AngleBracketedArgs& other);
    AngleBracketedArgs(AngleBracketedArgs&& other) noexcept;
    AngleBracketedArgs& operator=(const AngleBracketedArgs& other) = delete;
    AngleBracketedArgs& operator=(AngleBracketedArgs&& other) = delete;
    ~AngleBracketedArgs();
};

// `(A, B) -> R` in `Fn(A, B) -> R`.
struct ParenthesizedArgs {
    Token paren;  // the Open token of the group (the Close carries its span)
    Punctuated<TypeNode> inputs;
    ReturnType output;

    ParenthesizedArgs() = default;
    // Out of line, compiled once rather than in every source that copies or drops one.
    // Nothing assigns over one, so neither assignment is compiled at all.
    ParenthesizedArgs(const ParenthesizedArgs& other);
    ParenthesizedArgs(ParenthesizedArgs&& other) noexcept;
    ParenthesizedArgs& operator=(const ParenthesizedArgs& other) = delete;
    ParenthesizedArgs& operator=(ParenthesizedArgs&& other) = delete;
    ~ParenthesizedArgs();
};

struct PathSegment {
    IdentNode ident;  // also `self`, `super`, `crate`, `Self`, `$crate`
    OneOf<NoForm, AngleBracketedArgs, ParenthesizedArgs> arguments;

    PathSegment() = default;
    explicit PathSegment(IdentNode id) : ident(std::move(id)) {}
    // Out of line, so that a source moving or dropping a PathSegment does not compile the
    // whole tree of forms below it again.
    PathSegment(const PathSegment& other);
    PathSegment(PathSegment&& other) noexcept;
    PathSegment& operator=(const PathSegment& other);
    PathSegment& operator=(PathSegment&& other) noexcept;
    ~PathSegment();

    [[nodiscard]] bool has_arguments() const { return arguments.index() != 0; }
};

struct PathNode {
    Maybe<PunctPair> leading_colon;
    Punctuated<PathSegment, PunctPair> segments;  // separated by `::`; never empty once parsed

    [[nodiscard]] SpanRange span_range() const;
    // True for a path of one segment without arguments and without a leading `::`.
    [[nodiscard]] bool is_ident() const { return get_ident() != nullptr; }
    // True when that single identifier is `name` (not raw).
    [[nodiscard]] bool is_ident(Str name) const;
    // The single identifier of such a path, else nullptr.
    [[nodiscard]] const IdentNode* get_ident() const;
    // Leading `::`, segment identifiers and arguments compared; arguments by their
    // tokens' kinds and texts, never by span or spacing.
    friend bool operator==(const PathNode& a, const PathNode& b);
    friend bool operator!=(const PathNode& a, const PathNode& b) { return !(a == b); }

    PathNode() = default;
    // Out of line, compiled once rather than in every source that copies or drops one.
    // Nothing assigns a copy over one, so that assignment is not compiled at all.
    PathNode(const PathNode& other);
    PathNode(PathNode&& other) noexcept;
    PathNode& operator=(const PathNode& other) = delete;
    PathNode& operator=(PathNode&& other) noexcept;
    ~PathNode();
};

// `<Q as Trait>::Name`: the type `Q`; the path of the enclosing TypePath holds the
// trait's segments and then the rest, and `position` is the number of segments that
// belong to the trait (0 for `<Q>::Name`, whose path then has the `::` after `>` as
// its leading colon).
struct QSelf {
    Token lt;
    Box<TypeNode> ty;
    std::size_t position = 0;
    Maybe<Token> as_token;  // present exactly when position > 0
    Token gt;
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
[[nodiscard]] PunctPair take_pair(Cursor& c);
// The tokens of the trees in [begin, end) of the cursor's stream.
[[nodiscard]] TokenStream copy_trees(const TokenStream& s, std::size_t begin, std::size_t end);
// Appends the Close token that ends the group opened by `open`.
void push_close(TokenStream& out, const Token& open);
void push_pair(TokenStream& out, const PunctPair& pair);

// "expected WHAT" at the cursor, or "unexpected end of input, expected WHAT".
[[noreturn]] void fail_expected(const Cursor& c, Str what);
// Fails unless the group cursor `inner` has nothing left.
void expect_end(Cursor& inner);
// Outer attributes `#[...]` of generic parameters, where predicates and fn pointer
// arguments, parsed as the attributes of items are (syntax/attr.cpp) and kept as the
// tokens syn prints for them.
[[nodiscard]] TokenStream parse_outer_attrs(Cursor& c);

// Pieces of the path grammar that the type parser reuses.
// These two fill a node in place, which keeps the frames of the recursion small.
void parse_angle_bracketed_args(Cursor& c, AngleBracketedArgs& args);
void parse_parenthesized_args(Cursor& c, ParenthesizedArgs& args);
// One segment of a type-position path; true when it took `Fn()` arguments, after
// which the path ends.
[[nodiscard]] bool parse_segment(Cursor& c, PathSegment& seg);
// More `::segment`s after a path (stops before `::(`).
void parse_path_rest(Cursor& c, PathNode& path);
void segment_to_tokens(const PathSegment& seg, TokenStream& out);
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
// A const generic argument (`ident` false) or a const parameter's default (`ident`
// true): a token run up to `,` or `>`.
[[nodiscard]] ExprNode parse_const_argument(Cursor& c, bool ident);

}  // namespace detail
}  // namespace quorbet::syntax

#include "syntax/ty.hpp"
