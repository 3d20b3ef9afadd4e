// The quote builder: fixed text gets the builder's span, interpolated tokens keep
// theirs, and fragments may open and close groups across parts.
#include <gtest/gtest.h>

#include "base/abandon.hpp"
#include "string_print.hpp"
#include "syntax/quote.hpp"

namespace quorbet::syntax {
namespace {

TEST(Quote, FixedTextIsCallSiteAndInterpolationKeepsSpansAndOrigins) {
    Token ident = Token::ident("Opts", Span{7});
    ident.origin = 7;
    TokenStream body;
    body.push_literal("\"a\"", Span{9});

    const TokenStream out = quote({"impl ::quorbet::FromMeta for", ident, "{ fn f() {", body, "} }"});
    EXPECT_EQ(out.to_string(), "impl :: quorbet :: FromMeta for Opts { fn f ( ) { \"a\" } }");
    ASSERT_TRUE(out.balanced());
    for (const Token& t : out.tokens()) {
        if (t.text == "Opts") {
            EXPECT_EQ(t.span, Span{7});
            EXPECT_EQ(t.origin, 7u);
        } else if (t.text == "\"a\"") {
            EXPECT_EQ(t.span, Span{9});
        } else {
            EXPECT_EQ(t.span, Span::call_site()) << t.display_text();
            EXPECT_EQ(t.origin, 0u);
        }
    }
    // The `{` of the impl body matches the last `}` although they came in different parts.
    EXPECT_TRUE(out[9].is_open(Delimiter::Brace));
    EXPECT_EQ(out[9].match, out.size() - 1 - 9);
}

TEST(Quote, SpannedQuoteAndNewTokens) {
    Quote q(Span{3});
    q.add("let x =").string("say \"hi\"").add(";").ident("done");
    const TokenStream out = std::move(q).finish();
    EXPECT_EQ(out.to_string(), "let x = \"say \\\"hi\\\"\" ; done");
    for (const Token& t : out.tokens()) EXPECT_EQ(t.span, Span{3});
}

TEST(Quote, LifetimesAndJointPunctuationSurviveLexing) {
    const TokenStream out = quote({"fn f<'a>(x: &'a u8) -> Option<&'a u8> { x.get(0..=1) }"});
    EXPECT_EQ(out.to_string(),
              "fn f <'a > ( x : &'a u8 ) -> Option <&'a u8 > { x . get ( 0 ..= 1 ) }");
}

TEST(Quote, QuoteIntoWritesFragmentsInPlace) {
    // A group opened by one call is closed by a later one; what lies between is
    // appended to the same stream, spans kept.
    TokenStream body;
    body.push_ident("x", Span{5});
    TokenStream out;
    quote_into(out, {"impl T {"});
    quote_into(out, {"fn f ( ) {", body, "}"});
    EXPECT_FALSE(out.balanced());
    quote_into(out, {"}"});
    ASSERT_TRUE(out.balanced());
    EXPECT_EQ(out.to_string(), "impl T { fn f ( ) { x } }");
    EXPECT_EQ(out[2].match, 8u);
    EXPECT_EQ(out[8].span, Span{5});
    EXPECT_EQ(out[0].span, Span::call_site());
}

TEST(Quote, BrokenTemplatesAbandon) {
    EXPECT_THROW((void)quote({"impl X {"}), Abandon);
    EXPECT_THROW((void)quote({"}"}), Abandon);
    EXPECT_THROW((void)quote({"\"unterminated"}), Abandon);
}

}  // namespace
}  // namespace quorbet::syntax
