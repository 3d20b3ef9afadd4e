// Expressions, kept as token runs: the engine never evaluates them, it only needs to
// know where one ends (a discriminant, a field default, a const default, an array length).
#pragma once

#include <cstdint>

#include "syntax/cursor.hpp"
#include "syntax/token.hpp"

namespace quorbet::syntax {

// The spans of the first and the last token of a token run kept as a node; the call
// site for an empty run.
[[nodiscard]] SpanRange run_span(const TokenStream& tokens);

struct ExprNode {
    TokenStream tokens;  // every token of the expression, as written; never empty once parsed

    [[nodiscard]] SpanRange span_range() const { return run_span(tokens); }
};

// Which tokens end an expression at its own nesting level, besides the end of the
// cursor. `,` and `;` always do; a `>` also ends a const generic argument or default.
enum class ExprEnd : std::uint8_t { CommaOrSemi, GenericArgument };

// Reads one expression. A `,` or `>` nested in a group, in turbofish or qualified-path
// angle brackets (`f::<A, B>()`, `<T as Tr<A, B>>::C`), in a cast's type
// (`x as Foo<A, B>`) or in closure parameters (`|a, b| a + b`) does not end it.
// The tokens are kept as written, except the delimiters of an invisible group that
// holds a path continued after it (`⟦a::b⟧::C`, `⟦m⟧!()`), which syn's tree drops.
// Fails when no token is there.
[[nodiscard]] ExprNode parse_expr(Cursor& c, ExprEnd end = ExprEnd::CommaOrSemi);

inline void to_tokens(const ExprNode& expr, TokenStream& out) { out.append(expr.tokens); }

}  // namespace quorbet::syntax
