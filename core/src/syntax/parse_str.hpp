// Parsing the contents of a string literal as a path or a where clause, for options
// such as `with = "a::b"` and `bound = "T: Clone"`. Failures come back as values.
#pragma once

#include "base/maybe.hpp"
#include "base/str.hpp"
#include "syntax/cursor.hpp"
#include "syntax/generics.hpp"
#include "syntax/lit.hpp"
#include "syntax/path.hpp"
#include "base/vec.hpp"

namespace quorbet::syntax {

// A node parsed from a literal's text, or why the text is not one.
template <class T>
struct ParsedStr {
    Maybe<T> value;
    ParseError error;  // meaningful only when `value` is absent

    [[nodiscard]] bool ok() const { return value.has_value(); }
};

// The text must be exactly one node: lexed with every token spanned at the literal,
// parsed, and consumed to the end. A literal that is not a string fails too. Every
// error is spanned at the literal.
[[nodiscard]] ParsedStr<PathNode> parse_path_str(const LitNode& lit);
// `where` included: "where T: Clone".
[[nodiscard]] ParsedStr<WhereClauseNode> parse_where_clause_str(const LitNode& lit);
// The same for a text the caller built (such as "where " + a literal's value), with
// its tokens and errors spanned at `span`.
[[nodiscard]] ParsedStr<WhereClauseNode> parse_where_clause_str(Str text, SpanRange span);
// "T: Clone, U: Copy": "where " put in front of the value, parsed as a where clause,
// its predicates taken in order.
[[nodiscard]] ParsedStr<Vec<WherePredicateNode>> parse_where_predicates_str(const LitNode& lit);

}  // namespace quorbet::syntax
