// Tests of expression boundaries: what ends a discriminant, a field default, an array
// length or a const generic argument, and what does not.
#include <gtest/gtest.h>

#include <string>

#include "syntax/expr.hpp"
#include "syntax/lexer.hpp"
#include "syntax/node.hpp"
#include "base/vec.hpp"

#include "type_test_support.hpp"

namespace {

using namespace quorbet::syntax;
using namespace quorbet::syntax::type_testing;

// One row of the boundary table. The test joins `expr` and `rest` with a single space and lexes
// `expr` a second time alone, so the expected tokens and the expected stopping point come from the
// row itself: `1 + 2` before `, B` must yield three tokens and leave the cursor on the comma.
struct BoundaryCase {
    const char* expr;  // the expression alone
    // Must not be empty: the test asserts that the cursor has a token left.
    const char* rest;  // what follows it, starting with the token that ends it
    ExprEnd end;
};

class ExprBoundaries : public testing::TestWithParam<BoundaryCase> {};

// The expression is followed by `rest`; it must stop exactly at rest's first token
// and keep every token before it, spans included.
TEST_P(ExprBoundaries, StopsWhereTheExpressionEnds) {
    const std::string source = std::string(GetParam().expr) + " " + GetParam().rest;
    const TokenStream input = lexed(source);
    // The expression opens both sources, so its tokens sit at the same positions in either stream
    // and can be compared spans and all.
    const TokenStream alone = lexed(GetParam().expr);
    Cursor c(input);
    try {
        const ExprNode e = parse_expr(c, GetParam().end);
        EXPECT_EQ(e.tokens, alone) << source << "\n got " << e.tokens.to_string();
        ASSERT_FALSE(c.at_end()) << source;
        EXPECT_EQ(c.pos(), alone.size()) << source;
        TokenStream out;
        to_tokens(e, out);
        EXPECT_EQ(out, alone);
    } catch (const ParseFailure& f) {
        ADD_FAILURE() << source << ": " << f.error().message;
    }
}

// Commas that belong to the expression must not end it: those in `f::<a, b>()`, in a closure's
// parameters, or in `m!(a, b)`. Angle signs used as operators must not open an argument list
// either; if `<` in `a << b < c` did, the comma that ends the expression would be taken as part of
// the list. `|| 1` is a closure without parameters, while the same two bars after an operand, as
// in `a || b`, are an operator.
INSTANTIATE_TEST_SUITE_P(
    Discriminants, ExprBoundaries,
    testing::Values(
        BoundaryCase{"1 + 2", ", B", ExprEnd::CommaOrSemi}, BoundaryCase{"-1", ", B", ExprEnd::CommaOrSemi},
        BoundaryCase{"f::<a, b>()", ", B", ExprEnd::CommaOrSemi},
        BoundaryCase{"x.into::<Vec<A, B>>()", ", B", ExprEnd::CommaOrSemi},
        BoundaryCase{"<T as Tr<A, B>>::C", ", B", ExprEnd::CommaOrSemi},
        BoundaryCase{"<<T as A<X, Y>>::B as C>::D + 1", ", B", ExprEnd::CommaOrSemi},
        BoundaryCase{"x as Foo<A, B>", ", B", ExprEnd::CommaOrSemi},
        BoundaryCase{"(|a, b| a + b)(1, 2)", ", B", ExprEnd::CommaOrSemi},
        BoundaryCase{"|a, b| a + b", ", B", ExprEnd::CommaOrSemi},
        BoundaryCase{"move |a: Foo<A, B>, b| -> Vec<A, B> { a }", ", B", ExprEnd::CommaOrSemi},
        BoundaryCase{"|| 1", ", B", ExprEnd::CommaOrSemi},
        BoundaryCase{"a || b", ", B", ExprEnd::CommaOrSemi},
        BoundaryCase{"a | b", ", B", ExprEnd::CommaOrSemi},
        BoundaryCase{"a << b < c", ", B", ExprEnd::CommaOrSemi},
        BoundaryCase{"a <= b", ", B", ExprEnd::CommaOrSemi},
        BoundaryCase{"a > b", ", B", ExprEnd::CommaOrSemi},
        BoundaryCase{"if a { 1 } else { 2 }", ", B", ExprEnd::CommaOrSemi},
        BoundaryCase{"'a: loop { break 'a 1 }", ", B", ExprEnd::CommaOrSemi},
        BoundaryCase{"Foo { a: 1, b: 2 }.a", ", B", ExprEnd::CommaOrSemi},
        BoundaryCase{"m!(a, b)", ", B", ExprEnd::CommaOrSemi},
        BoundaryCase{"return |x| x", ", B", ExprEnd::CommaOrSemi},
        BoundaryCase{"x?.y", ", B", ExprEnd::CommaOrSemi},
        BoundaryCase{"N", "; 2", ExprEnd::CommaOrSemi}));

// Here a bare `>` ends the expression too, yet one inside braces, as in `{ a > b }`, or one that
// closes the expression's own list, as in `N::<A, B>::X`, does not. With `>>` and `>=` the parser
// must stop before the first `>`, which closes the enclosing list.
INSTANTIATE_TEST_SUITE_P(
    GenericArguments, ExprBoundaries,
    testing::Values(BoundaryCase{"3", ">", ExprEnd::GenericArgument},
                    BoundaryCase{"-1", ", T>", ExprEnd::GenericArgument},
                    BoundaryCase{"{ a > b }", ">", ExprEnd::GenericArgument},
                    BoundaryCase{"{ N }", ">>", ExprEnd::GenericArgument},
                    BoundaryCase{"N::<A, B>::X", ">", ExprEnd::GenericArgument},
                    BoundaryCase{"true", ">=", ExprEnd::GenericArgument}));

TEST(ExprBoundaries, GroupEndIsTheEnd) {
    const TokenStream input = lexed("[a, b]");
    Cursor inner = Cursor(input).enter();
    const ExprNode e = parse_expr(inner);
    EXPECT_EQ(e.tokens.to_string(), "a");
    EXPECT_TRUE(inner.peek_punct(','));
}

TEST(ExprNodes, SpanRange) {
    // `a`, `+` and `(` are numbered 1, 2 and 3, and the closing parenthesis carries its group's
    // number, so the range ends at 3 although `b` comes later.
    const TokenStream input = lexed("a + (b)");
    Cursor c(input);
    EXPECT_EQ(parse_expr(c).span_range(), (SpanRange{Span{1}, Span{3}}));
    // A node without tokens has no ends to report and falls back to the call site.
    EXPECT_EQ(ExprNode{}.span_range(), SpanRange::call_site());
}

// Invisible groups of fragments stay, except a plain path that syn continues past its
// group (`$p::C`, `$m!(...)`): the longer path or the macro call has no group.
TEST(ExprGroups, OnlyContinuedPathsLoseTheirGroup) {
    struct Case {
        const char* source;
        const char* expr;
    };
    // `__G(...)` in a source marks an invisible group. `::C` after `a::b` continues a plain path,
    // so that group goes; `a + b` is no path, so its group stays even before `::C`.
    for (const Case& k : quorbet::Vec<Case>{{"__G(a::b)::C, B", "a :: b :: C"},
                                           {"__G(m)!(x), B", "m ! ( x )"},
                                           {"1 + __G(T)::MAX, B", "1 + T :: MAX"},
                                           {"__G(-1), B", "\xE2\x9F\xA6 - 1 \xE2\x9F\xA7"},
                                           {"__G(X) as isize, B", "\xE2\x9F\xA6 X \xE2\x9F\xA7 as isize"},
                                           {"__G(a + b)::C, B", "\xE2\x9F\xA6 a + b \xE2\x9F\xA7 :: C"}}) {
        const TokenStream input = with_groups(k.source);
        Cursor c(input);
        const ExprNode e = parse_expr(c);
        EXPECT_EQ(e.tokens.to_string(), k.expr) << k.source;
        EXPECT_TRUE(c.peek_punct(',')) << k.source;
        EXPECT_TRUE(e.tokens.balanced()) << k.source;
    }
}

struct ErrorCase {
    const char* source;
    ExprEnd end;
    const char* message;
    // Number of the token the error is at, counted from 1; 0 is the call site, used when the input
    // runs out.
    std::uint32_t span;
};

class ExprErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(ExprErrors, Report) {
    const TokenStream input = lexed(GetParam().source);
    Cursor c(input);
    try {
        (void)parse_expr(c, GetParam().end);
        ADD_FAILURE() << GetParam().source;
    } catch (const ParseFailure& f) {
        EXPECT_EQ(f.error().message, GetParam().message) << GetParam().source;
        EXPECT_EQ(f.error().span.first, Span{GetParam().span}) << GetParam().source;
    }
}

// A token that would end an expression is an error when nothing precedes it: `, a` fails at token
// 1. In `f::<a, b` the comma is inside an open list, so parsing runs on to the end of input.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExprErrors,
    testing::Values(ErrorCase{"", ExprEnd::CommaOrSemi, "unexpected end of input, expected an expression", 0},
                    ErrorCase{", a", ExprEnd::CommaOrSemi, "expected an expression", 1},
                    ErrorCase{">", ExprEnd::GenericArgument, "expected an expression", 1},
                    ErrorCase{"f::<a, b", ExprEnd::CommaOrSemi, "unexpected end of input, expected `>`", 0},
                    ErrorCase{"|a, b", ExprEnd::CommaOrSemi, "unexpected end of input, expected `|`", 0},
                    ErrorCase{"x as", ExprEnd::CommaOrSemi, "unexpected end of input, expected type", 0}));

}  // namespace
