// Tests of parsing a string literal's contents as a path, a where clause, or a list
// of where predicates.
#include <gtest/gtest.h>

#include <string>

#include "string_print.hpp"
#include "syntax/lexer.hpp"
#include "syntax/parse_str.hpp"

namespace {

using namespace quorbet::syntax;
using quorbet::to_str;

// A literal node for the source text of one literal token, spanned at `span`.
LitNode literal(std::string_view source, std::uint32_t span = 7) {
    // The assertions below name Span{7} outright, so they depend on this default; changing it
    // means changing them too.
    return LitNode::from_token(Token::literal(to_str(source), Span{span}));
}

// Goes through to_tokens, so the result is token text joined by spaces: `a::b` comes back as `a ::
// b`.
std::string printed(const PathNode& p) {
    TokenStream out;
    to_tokens(p, out);
    return to_std(out.to_string());
}

TEST(ParsePathStr, OnePath) {
    const ParsedStr<PathNode> r = parse_path_str(literal("\"a::b\""));
    ASSERT_TRUE(r.ok()) << r.error.message;
    EXPECT_EQ(r.value->segments.size(), 2u);
    EXPECT_EQ(printed(*r.value), "a :: b");
    // Every token points at the literal.
    EXPECT_EQ(r.value->span_range(), (SpanRange{Span{7}, Span{7}}));
    EXPECT_EQ(r.value->segments.items[0].ident.token.origin, 0u);

    for (const char* source : {"\"::std::vec::Vec<T>\"", "r\"a::b\"", "\"a\\u{3a}:b\"", "\"  x  \""}) {
        const ParsedStr<PathNode> p = parse_path_str(literal(source));
        EXPECT_TRUE(p.ok()) << source << ": " << p.error.message;
    }
}

struct FailureCase {
    const char* literal;
    const char* message;
};

class ParsePathStrFailures : public testing::TestWithParam<FailureCase> {};

// An error points at the literal as a whole: both ends of the range are 7, even when the text
// inside simply ran out.
TEST_P(ParsePathStrFailures, ReportedAtTheLiteral) {
    const ParsedStr<PathNode> r = parse_path_str(literal(GetParam().literal));
    ASSERT_FALSE(r.ok()) << GetParam().literal;
    EXPECT_EQ(r.error.message, GetParam().message) << GetParam().literal;
    EXPECT_EQ(r.error.span, (SpanRange{Span{7}, Span{7}}));
}

// The first row leaves a token over after a complete path, the next three run out early, the fifth
// closes a group that was not opened, and the last two are literals of another kind.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParsePathStrFailures,
    testing::Values(FailureCase{"\"a b\"", "unexpected token"},
                    FailureCase{"\"\"", "unexpected end of input, expected identifier"},
                    FailureCase{"\"a::\"", "unexpected end of input, expected identifier"},
                    FailureCase{"\"a<\"", "unexpected end of input, expected type"},
                    FailureCase{"\"a)\"", "unexpected closing delimiter `)`"},
                    FailureCase{"3", "expected a string literal"},
                    FailureCase{"'c'", "expected a string literal"}));

TEST(ParseWhereClauseStr, WhereIncluded) {
    const ParsedStr<WhereClauseNode> r = parse_where_clause_str(literal("\"where T: Clone, U: Copy + 'a,\""));
    ASSERT_TRUE(r.ok()) << r.error.message;
    EXPECT_EQ(r.value->predicates.size(), 2u);
    // The comma after `'a` is recorded as trailing and does not start a third predicate.
    EXPECT_TRUE(r.value->predicates.trailing());

    const ParsedStr<WhereClauseNode> missing = parse_where_clause_str(literal("\"T: Clone\""));
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error.message, "expected `where`");

    // The clause must use up the whole string, so braces that could follow it in an item are
    // leftover tokens here.
    const ParsedStr<WhereClauseNode> body = parse_where_clause_str(literal("\"where T: Clone {}\""));
    ASSERT_FALSE(body.ok());
    EXPECT_EQ(body.error.message, "unexpected token");
}

TEST(ParseWhereClauseStr, FromBuiltText) {
    // This overload takes the text itself and a span range, with no literal to decode; the `where`
    // token and both ends of the clause get span 9.
    const ParsedStr<WhereClauseNode> r =
        parse_where_clause_str("where for<'a> F: Fn(&'a u8)", SpanRange::of(Span{9}));
    ASSERT_TRUE(r.ok()) << r.error.message;
    EXPECT_EQ(r.value->where_token->span, Span{9});
    EXPECT_EQ(r.value->span_range(), SpanRange::of(Span{9}));
}

TEST(ParseWherePredicatesStr, PredicatesInOrder) {
    const ParsedStr<quorbet::Vec<WherePredicateNode>> r =
        parse_where_predicates_str(literal("\"T: Clone, 'a: 'b\""));
    ASSERT_TRUE(r.ok()) << r.error.message;
    ASSERT_EQ(r.value->size(), 2u);
    EXPECT_EQ((*r.value)[0].tokens.to_string(), "T : Clone");
    EXPECT_EQ((*r.value)[1].tokens.to_string(), "'a : 'b");

    // An empty string is a valid, empty list here, whereas parse_path_str rejects the same
    // literal.
    const ParsedStr<quorbet::Vec<WherePredicateNode>> empty = parse_where_predicates_str(literal("\"\""));
    ASSERT_TRUE(empty.ok());
    EXPECT_TRUE(empty.value->empty());

    const ParsedStr<quorbet::Vec<WherePredicateNode>> bad = parse_where_predicates_str(literal("\"T\""));
    ASSERT_FALSE(bad.ok());
    EXPECT_EQ(bad.error.message, "unexpected end of input, expected `:`");
    EXPECT_EQ(bad.error.span, (SpanRange{Span{7}, Span{7}}));
}

// A string nested beyond the limit is an error, never a crash.
TEST(ParsePathStr, DeepNestingIsAnError) {
    // Builds `a<a<a` and so on, with 50000 opening and 50000 closing brackets. They balance, so
    // depth is what the parser must object to.
    std::string text = "\"a";
    for (int i = 0; i < 50000; ++i) text += "<a";
    text += std::string(50000, '>') + "\"";
    const ParsedStr<PathNode> r = parse_path_str(literal(text));
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error.message, "quorbet: syntax nested more than 256 levels deep is not supported");
}

}  // namespace
