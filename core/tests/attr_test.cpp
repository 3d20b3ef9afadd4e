// Outer attributes: every argument form, invisible groups, exact printing, syntax
// errors at the offending token, and the text used in messages.
#include <gtest/gtest.h>

#include <string>

#include "item_test_support.hpp"
#include "syntax/attr.hpp"
#include "syntax/debug.hpp"
#include "syntax/node.hpp"
#include "base/vec.hpp"

namespace quorbet::syntax {
namespace {

using item_testing::exactly_equal;
using item_testing::lex_marked;
using item_testing::outer_attrs;
using item_testing::text_of;

// Flattens the argument tokens to one line for comparison. Invisible groups leave no mark in the
// result, so an argument written ⟦1 + 2⟧ reads as 1 + 2, and a word attribute gives an empty
// string.
std::string args_text(const AttributeNode& attr) {
    return to_std(compact_text(attr.args));
}

// Each case is parsed once and then printed once, so a row checks both what the node holds and
// whether the tokens can be given back.
TEST(Attr, EveryArgumentFormParsesAndPrintsBackExactly) {
    const struct {
        const char* src;
        const char* path;
        AttrForm args;
        // Delimited arguments keep their own brackets here, while a name-value form leaves out the
        // = sign. Spacing follows the compact printer and not the source: (= ! ? ; #) is expected
        // back as (= !?; #).
        const char* args_text;
        // True only when one invisible group, possibly nested, wraps the path together with its
        // arguments. #[⟦q(x)⟧] is grouped, but #[⟦a⟧ = 1] is not, because there the group holds
        // just the path.
        bool grouped;
        // How syn prints it, when that is not the input: without the groups of the
        // fragments it read through.
        const char* printed = nullptr;
    } cases[] = {
        {"#[a]", "a", AttrForm::Word, "", false},
        {"#[a::b::c]", "a::b::c", AttrForm::Word, "", false},
        {"#[::a::b]", "::a::b", AttrForm::Word, "", false},
        {"#[self::a]", "self::a", AttrForm::Word, "", false},
        {"#[crate::a::Self]", "crate::a::Self", AttrForm::Word, "", false},
        {"#[super::a]", "super::a", AttrForm::Word, "", false},
        {"#[r#type]", "r#type", AttrForm::Word, "", false},
        {"#[unsafe(no_mangle)]", "unsafe", AttrForm::Delimited, "(no_mangle)", false},
        {"#[derive(Debug, Clone)]", "derive", AttrForm::Delimited, "(Debug, Clone)", false},
        {"#[a()]", "a", AttrForm::Delimited, "()", false},
        {"#[a[1, 2]]", "a", AttrForm::Delimited, "[1, 2]", false},
        {"#[a{x y}]", "a", AttrForm::Delimited, "{x y}", false},
        {"#[a::b(= ! ? ; #)]", "a::b", AttrForm::Delimited, "(= !?; #)", false},
        {"#[doc = \"x\"]", "doc", AttrForm::NameValue, "\"x\"", false},
        {"/// text", "doc", AttrForm::NameValue, "\" text\"", false},
        {"#[a = b + c(d)]", "a", AttrForm::NameValue, "b + c(d)", false},
        {"#[a = -1]", "a", AttrForm::NameValue, "-1", false},
        {"#[a = ⟦1 + 2⟧]", "a", AttrForm::NameValue, "1 + 2", false},
        {"#[⟦q(x)⟧]", "q", AttrForm::Delimited, "(x)", true, "#[q(x)]"},
        {"#[⟦doc = \"x\"⟧]", "doc", AttrForm::NameValue, "\"x\"", true, "#[doc = \"x\"]"},
        {"#[⟦a⟧]", "a", AttrForm::Word, "", true, "#[a]"},
        {"#[⟦⟦a⟧⟧]", "a", AttrForm::Word, "", true, "#[a]"},
        {"#[⟦a::b⟧(x)]", "a::b", AttrForm::Delimited, "(x)", false, "#[a::b(x)]"},
        {"#[⟦⟦a⟧::b⟧(x)]", "a::b", AttrForm::Delimited, "(x)", false, "#[a::b(x)]"},
        {"#[⟦a⟧::b(x)]", "a::b", AttrForm::Delimited, "(x)", false, "#[a::b(x)]"},
        {"#[⟦a⟧ = 1]", "a", AttrForm::NameValue, "1", false, "#[a = 1]"},
        {"#[⟦unsafe⟧(no_mangle)]", "unsafe", AttrForm::Delimited, "(no_mangle)", false, "#[unsafe(no_mangle)]"},
        {"#[⟦⟦unsafe(no_mangle)⟧⟧]", "unsafe", AttrForm::Delimited, "(no_mangle)", true, "#[unsafe(no_mangle)]"},
    };
    for (const auto& c : cases) {
        const TokenStream tokens = lex_marked(c.src);
        Cursor cursor(tokens);
        const quorbet::Vec<AttributeNode> attrs = outer_attrs(cursor);
        // A wrong count ends the whole test here, since attrs[0] is read below.
        ASSERT_EQ(attrs.size(), 1u) << c.src;
        EXPECT_TRUE(cursor.at_end()) << c.src;
        const AttributeNode& attr = attrs[0];
        EXPECT_EQ(text_of(attr.path), c.path) << c.src;
        EXPECT_EQ(attr.form, c.args) << c.src;
        EXPECT_EQ(args_text(attr), c.args_text) << c.src;
        EXPECT_EQ(attr.group.has_value(), c.grouped) << c.src;
        // Ids count tokens from 1, so # is 1 and the bracket group is 2 whatever stands inside it.
        // A doc comment must give the same range, because it is lexed into the same # and bracket
        // shape.
        EXPECT_EQ(attr.span_range(), (SpanRange{Span{1}, Span{2}})) << c.src;
        TokenStream printed;
        to_tokens(attrs, printed);
        // Without a separate expected text the output must equal the input token for token. That
        // includes #[a = ⟦1 + 2⟧], whose group belongs to an expression and is kept. The other
        // rows lose their groups and are compared as rendered text with a freshly lexed version.
        if (c.printed == nullptr) EXPECT_TRUE(exactly_equal(printed, tokens)) << c.src;
        else EXPECT_EQ(render_tokens(printed), render_tokens(lex_marked(c.printed))) << c.src;
    }
}

// The doc comment counts as one attribute among the bracketed ones, which makes four. The cursor
// must be left on pub, so that the caller can go on with the item itself.
TEST(Attr, ReadsASequenceAndStopsAtTheFirstNonAttribute) {
    const TokenStream tokens = lex_marked("#[a] /// doc\n#[b(c)] #[d = 1] pub struct S;");
    Cursor cursor(tokens);
    const quorbet::Vec<AttributeNode> attrs = outer_attrs(cursor);
    ASSERT_EQ(attrs.size(), 4u);
    EXPECT_EQ(text_of(attrs[1].path), "doc");
    EXPECT_EQ(text_of(attrs[3].path), "d");
    EXPECT_TRUE(cursor.peek().is_ident("pub"));

    // A second cursor over the same tokens, moved past the first #. A missing # means an empty
    // list and no exception, whereas a # without its brackets throws, as the error table further
    // down shows.
    Cursor none(tokens, Span{99});
    (void)none.eat_punct('#');
    EXPECT_TRUE(outer_attrs(none).empty());  // at `[`: not an attribute start
}

// The value of `name = value` as syn's tree holds it: a literal that is the whole
// value is read through invisible groups and printed without them; any other value
// is an expression whose groups stay. The attribute prints that view.
TEST(Attr, NameValueViewReadsAWholeLiteralThroughInvisibleGroups) {
    // The views are written as render_tokens prints them, with spaces between tokens and invisible
    // groups shown as ⟦ ⟧, so -1 appears as - 1. A minus sign counts as part of a number, even
    // from inside its own group, but not as part of a string: -⟦"x"⟧ keeps its group. A trailing
    // empty group is enough to make ⟦1⟧ ⟦⟧ something other than a whole literal.
    const struct {
        const char* src;
        const char* view;
    } cases[] = {
        {"#[doc = \"x\"]", "\"x\""},
        {"#[doc = ⟦\"x\"⟧]", "\"x\""},
        {"#[a = ⟦1⟧]", "1"},
        {"#[a = ⟦⟦true⟧⟧]", "true"},
        {"#[a = ⟦-1⟧]", "- 1"},
        {"#[a = -⟦2.5⟧]", "- 2.5"},
        {"#[a = ⟦-⟧3]", "- 3"},
        {"#[⟦a = ⟦'c'⟧⟧]", "'c'"},
        {"#[a = ⟦1 + 2⟧]", "⟦ 1 + 2 ⟧"},
        {"#[a = ⟦1⟧ + 2]", "⟦ 1 ⟧ + 2"},
        {"#[a = -⟦\"x\"⟧]", "- ⟦ \"x\" ⟧"},
        {"#[a = ⟦x⟧]", "⟦ x ⟧"},
        {"#[a = ⟦1⟧ ⟦⟧]", "⟦ 1 ⟧ ⟦ ⟧"},
        {"#[a = r#true]", "r#true"},
    };
    for (const auto& c : cases) {
        const TokenStream tokens = lex_marked(c.src);
        Cursor cursor(tokens);
        const quorbet::Vec<AttributeNode> attrs = outer_attrs(cursor);
        ASSERT_EQ(attrs.size(), 1u) << c.src;
        ASSERT_EQ(attrs[0].form, AttrForm::NameValue) << c.src;
        EXPECT_EQ(render_tokens(attrs[0].view), c.view) << c.src;
        // Printed as syn prints it: the path and the value as its tree holds them.
        TokenStream printed;
        to_tokens(attrs, printed);
        // The expected text is rebuilt from the path and the same view string, so printing must
        // not bring back groups that the view has dropped, nor lose those it keeps.
        EXPECT_EQ(render_tokens(printed), "# [ " + text_of(attrs[0].path) + " = " + c.view + " ]") << c.src;
    }
}

TEST(Attr, SyntaxErrorsNameWhatWasExpectedAtTheOffendingToken) {
    // Opening delimiters take an id, invisible ones included, and closing ones take none. In #[⟦a⟧
    // b] the ids are # 1, [ 2, ⟦ 3, a 4 and b 5, so the error is at 5. Input that ends inside the
    // brackets is reported at the bracket group, id 2. A joint pair such as == or => does not
    // count as =, and the error falls on its first character.
    const struct {
        const char* src;
        const char* message;
        std::uint32_t span;  // token id the error is at
    } cases[] = {
        {"# struct", "expected square brackets", 2},
        {"#![a]", "expected square brackets", 2},
        {"#", "unexpected end of input, expected square brackets", 99},
        {"#[]", "unexpected end of input, expected identifier", 2},
        {"#[5]", "expected identifier", 3},
        {"#[fn]", "expected identifier, found keyword `fn`", 3},
        {"#[a::fn]", "expected identifier, found keyword `fn`", 6},
        {"#[a::]", "unexpected end of input, expected identifier", 2},
        {"#[::]", "unexpected end of input, expected identifier", 2},
        {"#[a b]", "expected `::`, parentheses, square brackets, curly braces, or `=`", 4},
        {"#[a < b]", "expected `::`, parentheses, square brackets, curly braces, or `=`", 4},
        {"#[a => b]", "expected `::`, parentheses, square brackets, curly braces, or `=`", 4},
        {"#[a == b]", "expected `::`, parentheses, square brackets, curly braces, or `=`", 4},
        {"#[a =]", "unexpected end of input, expected an expression", 2},
        {"#[a = #[b] c]", "unexpected attribute inside of attribute", 5},
        {"#[a = 1, 2]", "unexpected token", 6},
        {"#[a() b]", "unexpected token", 5},
        {"#[a(x)(y)]", "unexpected token", 6},
        {"#[⟦a⟧ b]", "expected `::`, parentheses, square brackets, curly braces, or `=`", 5},
        {"#[⟦a b⟧(x)]", "unexpected token", 5},
    };
    for (const auto& c : cases) {
        const TokenStream tokens = lex_marked(c.src);
        // The second argument is the position reported when the tokens run out at the top level.
        // 99 is larger than the id of any token in the table, so it cannot be mistaken for one;
        // only the lone # case reaches it.
        Cursor cursor(tokens, Span{99});
        try {
            (void)outer_attrs(cursor);
            // Reached only when nothing was thrown. The failure is recorded without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "parsed: " << c.src;
        } catch (const ParseFailure& failure) {
            EXPECT_EQ(failure.error().message, c.message) << c.src;
            // The error must cover exactly the one offending token, not a range reaching to the
            // end of the attribute.
            EXPECT_EQ(failure.error().span, SpanRange::of(Span{c.span})) << c.src;
        }
    }
}

// Invisible groups vanish from the message text at all depths: both the one around the attribute
// and the one around 'c' are gone in the fifth case. Spacing is that of ordinary source, with no
// blank before a colon or comma and none between & and a lifetime.
TEST(Attr, DebugStringIsCompactSourceText) {
    const struct {
        const char* src;
        const char* text;
    } cases[] = {
        {"#[quorbet(rename = foo)]", "#[quorbet(rename = foo)]"},
        {"#[a::b(c, d = \"x\", e(f))]", "#[a::b(c, d = \"x\", e(f))]"},
        {"#[quorbet = -1]", "#[quorbet = -1]"},
        {"#[quorbet[x]]", "#[quorbet[x]]"},
        {"#[⟦quorbet(a = ⟦'c'⟧)⟧]", "#[quorbet(a = 'c')]"},
        {"#[a(b: &'a T, c::d)]", "#[a(b: &'a T, c::d)]"},
    };
    for (const auto& c : cases) {
        const TokenStream tokens = lex_marked(c.src);
        Cursor cursor(tokens);
        const quorbet::Vec<AttributeNode> attrs = outer_attrs(cursor);
        ASSERT_EQ(attrs.size(), 1u) << c.src;
        EXPECT_EQ(attrs[0].debug_string(), c.text) << c.src;
    }
}

// One loop serves both outcomes: a null error marks a word that must parse, and each branch checks
// that it was the expected one.
TEST(Ident, KeywordsAreRefusedUnlessRaw) {
    const struct {
        const char* src;
        const char* error;  // nullptr: parses
    } cases[] = {
        {"name", nullptr},
        {"r#type", nullptr},
        {"union", nullptr},  // contextual, not reserved
        {"macro_rules", nullptr},
        {"type", "expected identifier, found keyword `type`"},
        {"Self", "expected identifier, found keyword `Self`"},
        {"_", "expected identifier, found keyword `_`"},
        {"5", "expected identifier"},
    };
    for (const auto& c : cases) {
        const TokenStream tokens = lex_marked(c.src);
        Cursor cursor(tokens);
        try {
            IdentNode ident;
            parse_ident(cursor, ident);
            // Getting this far means parse_ident accepted the word, so the case must not name an
            // error.
            EXPECT_EQ(c.error, nullptr) << c.src;
            // The raw prefix has to survive, so r#type is shown as r#type and not as type.
            EXPECT_EQ(ident.token.display_text(), c.src);
        } catch (const ParseFailure& failure) {
            // Stops the test if a word that should parse was refused, before the null pointer is
            // compared with the message below.
            ASSERT_NE(c.error, nullptr) << c.src;
            EXPECT_EQ(failure.error().message, c.error);
            EXPECT_EQ(failure.error().span, SpanRange::of(Span{1}));
        }
    }
}

}  // namespace
}  // namespace quorbet::syntax
