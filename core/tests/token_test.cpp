// Flat token streams: group bookkeeping, appending fragments, depth queries.
#include <gtest/gtest.h>

#include "string_print.hpp"
#include "syntax/token.hpp"

namespace quorbet::syntax {
namespace {

TEST(TokenStream, OpenAndCloseRecordMatchDistances) {
    // The stream becomes a at 0, the brace Open at 1, b at 2, the None Open at 3, and the two
    // Closes at 4 and 5.
    TokenStream s;
    s.push_ident("a", Span{1});
    s.open(Delimiter::Brace, Span{2});
    s.push_ident("b", Span{3});
    s.open(Delimiter::None, Span{4});
    s.close();
    s.close();
    ASSERT_TRUE(s.balanced());
    // Both ends of a group hold the same distance: the brace pair sits at 1 and 5, so each has 4.
    EXPECT_EQ(s[1].match, 4u);
    EXPECT_EQ(s[5].match, 4u);
    EXPECT_EQ(s[5].delimiter, Delimiter::Brace);
    EXPECT_EQ(s[5].span, Span{2});  // a Close carries its Open's span
    // From an Open the next tree starts just past its Close, 1 + 4 + 1 = 6; from a plain token it
    // is simply the next index.
    EXPECT_EQ(s.next_tree(1), 6u);
    EXPECT_EQ(s.next_tree(0), 1u);
    // The None group counts as a level like any other.
    EXPECT_EQ(s.max_depth(), 2u);
}

TEST(TokenStream, AppendJoinsUnmatchedEndsAcrossFragments) {
    TokenStream out;
    TokenStream head;  // "impl {" : an Open without its Close
    head.push_ident("impl", Span{});
    head.open(Delimiter::Brace, Span{});
    EXPECT_FALSE(head.balanced());

    TokenStream body;  // a balanced group keeps its distances when appended
    body.open(Delimiter::Parenthesis, Span{7});
    body.push_ident("x", Span{8});
    body.close();

    out.append(head);
    out.append(body);
    // This Close pairs with the Open that came in with head, so append must carry over which
    // groups are still open. The brace pair ends up at 1 and 5, around the parentheses at 2 and 4.
    out.close();
    ASSERT_TRUE(out.balanced());
    EXPECT_EQ(out.to_string(), "impl { ( x ) }");
    EXPECT_EQ(out[1].match, 4u);
    EXPECT_EQ(out[2].match, 2u);
    EXPECT_EQ(out[5].span, Span{});
}

TEST(TokenStream, MovingIntoAnEmptyStreamKeepsItsReservedRoom) {
    TokenStream small;
    small.push_ident("a", Span{1});
    TokenStream out;
    out.reserve(64);
    // Taking over small's buffer whole would be cheaper here but would throw away the room for 64
    // tokens.
    out.append(std::move(small));
    EXPECT_GE(out.tokens().capacity(), 64u);  // the room a caller reserved stays
    EXPECT_EQ(out.to_string(), "a");

    TokenStream big;
    big.reserve(64);
    big.push_ident("b", Span{2});
    TokenStream empty;
    empty.append(std::move(big));  // nothing reserved here: the tokens move whole
    EXPECT_GE(empty.tokens().capacity(), 64u);
    EXPECT_EQ(empty.to_string(), "b");
}

TEST(TokenStream, ClosingWithNothingOpenAbandons) {
    TokenStream s;
    EXPECT_ANY_THROW(s.close());
}

TEST(TokenStream, AppendOfBalancedStreamsKeepsStructure) {
    TokenStream a;
    a.open(Delimiter::Bracket, Span{1});
    TokenStream inner;
    inner.open(Delimiter::Parenthesis, Span{2});
    inner.push_literal("1", Span{3});
    inner.close();
    // Distances are relative, so inner's pair keeps its 2 after moving from index 0 to index 1,
    // while the bracket around it spans 0 to 4.
    a.append(inner);
    a.close();
    ASSERT_TRUE(a.balanced());
    EXPECT_EQ(a.to_string(), "[ ( 1 ) ]");
    EXPECT_EQ(a[0].match, 4u);
    EXPECT_EQ(a[1].match, 2u);
}

TEST(TokenStream, FirstOpenDeeperThanFindsTheOffendingGroup) {
    TokenStream s;
    for (int i = 0; i < 5; ++i) s.open(Delimiter::Parenthesis, Span{static_cast<std::uint32_t>(i + 1)});
    for (int i = 0; i < 5; ++i) s.close();
    // The Open at index i is at depth i + 1, so 5 is the deepest. With no group beyond the limit
    // the result is size(), which is not a valid index.
    EXPECT_EQ(s.first_open_deeper_than(5), s.size());
    // The first group deeper than 3 is the fourth one, at index 3, opened with span 4.
    EXPECT_EQ(s.first_open_deeper_than(3), 3u);
    EXPECT_EQ(s[3].span, Span{4});
}

TEST(TokenStream, ToStringGluesJointPunctuation) {
    TokenStream s;
    // A Joint punct is printed against the token that follows it, which gives :: and 'a; after an
    // Alone one comes a space.
    s.push_punct(':', Spacing::Joint, {});
    s.push_punct(':', Spacing::Alone, {});
    s.push_ident("core", {});
    s.push_punct('\'', Spacing::Joint, {});
    s.push_ident("a", {});
    s.push_ident("type", {}, /*raw=*/true);
    EXPECT_EQ(s.to_string(), ":: core 'a r#type");
}

// Each case pairs a string's value with the source text of its literal, quotes included. A control
// byte without a short escape is written as \x and two hex digits.
TEST(Token, StringLiteralEscapes) {
    const struct {
        const char* value;
        const char* text;
    } cases[] = {
        {"plain", "\"plain\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"line\nbreak\ttab\r", "\"line\\nbreak\\ttab\\r\""},
        {"nul\x01", "\"nul\\x01\""},
        {"\xC3\xA9t\xC3\xA9", "\"\xC3\xA9t\xC3\xA9\""},  // UTF-8 passes through
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Token::string_literal(c.value, {}).text, c.text) << c.value;
    }
}

}  // namespace
}  // namespace quorbet::syntax
