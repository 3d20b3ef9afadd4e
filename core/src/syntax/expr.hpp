// Expressions, kept as token runs: the engine never evaluates them, it only needs to
// know where one ends (a discriminant, a const default, an array length).
#pragma once

#include "syntax/cursor.hpp"
#include "syntax/token.hpp"

namespace quorbet::syntax {

struct ExprNode {
    TokenStream tokens;  // every token of the expression, as written

    [[nodiscard]] SpanRange span_range() const;
};

// Which tokens end an expression at its own nesting level, besides the end of the
// cursor. `,` and `;` always do; a `>` ends a const generic argument or default.
enum class ExprEnd : std::uint8_t { CommaOrSemi, GenericArgument };

// Reads one expression. A `,` nested in a group, in turbofish angle brackets
// (`f::<A, B>()`) or in closure parameters (`|a, b| a + b`) does not end it. Fails
// when no token is there.
[[nodiscard]] ExprNode parse_expr(Cursor& c, ExprEnd end = ExprEnd::CommaOrSemi);

void to_tokens(const ExprNode& expr, TokenStream& out);

}  // namespace quorbet::syntax
