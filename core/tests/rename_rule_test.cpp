// Rename rules: the field and variant conversions, the upper-case test behind
// variant word breaks, and reading a rule from `rename_all = "..."`.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "error/debug_print.hpp"
#include "error/mod.hpp"
#include "error/result.hpp"
#include "from_meta.hpp"
#include "options/rename_rule.hpp"
#include "meta_test_support.hpp"
#include "syntax/cursor.hpp"
#include "syntax/lexer.hpp"
#include "syntax/meta.hpp"

namespace quorbet::options {
namespace {

using error::Error;
using syntax::Span;
using syntax::SpanRange;

// One row of the field and variant tables. Names are UTF-8 bytes, with non-ASCII characters
// written as hex escapes.
struct Case {
    RenameRule rule;
    std::string_view name;
    std::string_view expected;
};

TEST(RenameRuleField, ConvertsFromSnakeCase) {
    // Fields are taken to be snake case already, so None, Lowercase and SnakeCase return them
    // untouched, capitals included. PascalCase drops each underscore and raises the next letter:
    // `_foo__bar_` gives `FooBar`. CamelCase also lowers the first letter and must cope with an
    // empty result, as `__` shows. KebabCase swaps underscores one for one, so leading ones
    // survive as dashes. `r#` gets no special treatment, hence `R#type`.
    const Case cases[] = {
        {RenameRule::None, "foo_bar", "foo_bar"},
        {RenameRule::None, "__unnamed", "__unnamed"},
        {RenameRule::Lowercase, "foo_Bar", "foo_Bar"},
        {RenameRule::SnakeCase, "foo_Bar", "foo_Bar"},
        {RenameRule::PascalCase, "foo_bar", "FooBar"},
        {RenameRule::PascalCase, "_foo__bar_", "FooBar"},
        {RenameRule::PascalCase, "foo_2x", "Foo2x"},
        {RenameRule::PascalCase, "__unnamed", "Unnamed"},
        {RenameRule::PascalCase, "r#type", "R#type"},
        {RenameRule::PascalCase, "\xC3\xA9t\xC3\xA9_x", "\xC3\xA9t\xC3\xA9X"},  // été_x
        {RenameRule::CamelCase, "foo_bar", "fooBar"},
        {RenameRule::CamelCase, "_foo", "foo"},
        {RenameRule::CamelCase, "Foo_bar", "fooBar"},
        {RenameRule::CamelCase, "__", ""},
        {RenameRule::CamelCase, "_\xC3\xA9t\xC3\xA9_x", "\xC3\xA9t\xC3\xA9X"},  // a non-ASCII start stays
        {RenameRule::ScreamingSnakeCase, "foo_bar", "FOO_BAR"},
        {RenameRule::ScreamingSnakeCase, "r#type_2", "R#TYPE_2"},
        {RenameRule::ScreamingSnakeCase, "\xC3\xA9t\xC3\xA9", "\xC3\xA9T\xC3\xA9"},  // ASCII only
        {RenameRule::KebabCase, "foo_bar", "foo-bar"},
        {RenameRule::KebabCase, "_foo", "-foo"},
        {RenameRule::KebabCase, "__unnamed", "--unnamed"},
        {RenameRule::KebabCase, "r#type", "r#type"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(apply_to_field(c.rule, to_str(c.name)), c.expected)
            << c.name << " under rule " << static_cast<int>(c.rule);
    }
}

// Snake case puts an underscore before each upper-case character except at the start, so `IOError`
// gives `i_o_error` and `Foo_Bar` doubles its underscore. The break test knows Unicode but the
// case change is ASCII only: `FooÉté` becomes `foo_Été`, and `FOO_ÉTé` when screaming. Some
// literals are split in two because a hex escape takes in every hex digit after it, and `F` or `b`
// would be read as part of the byte.
TEST(RenameRuleVariant, ConvertsFromPascalCase) {
    // ÉtéFoo and FooÉté: É (U+00C9) is upper case, é (U+00E9) is not.
    const Case cases[] = {
        {RenameRule::None, "FooBar", "FooBar"},
        {RenameRule::PascalCase, "FooBar", "FooBar"},
        {RenameRule::Lowercase, "FooBar", "foobar"},
        {RenameRule::Lowercase, "Foo\xC3\x89t\xC3\xA9", "foo\xC3\x89t\xC3\xA9"},
        {RenameRule::CamelCase, "FooBar", "fooBar"},
        {RenameRule::CamelCase, "\xC3\x89t\xC3\xA9" "Foo", "\xC3\x89t\xC3\xA9" "Foo"},
        {RenameRule::SnakeCase, "FooBar", "foo_bar"},
        {RenameRule::SnakeCase, "IOError", "i_o_error"},
        {RenameRule::SnakeCase, "Foo2Bar", "foo2_bar"},
        {RenameRule::SnakeCase, "Foo_Bar", "foo__bar"},
        {RenameRule::SnakeCase, "r#Type", "r#_type"},
        {RenameRule::SnakeCase, "\xC3\x89t\xC3\xA9" "Foo", "\xC3\x89t\xC3\xA9_foo"},
        {RenameRule::SnakeCase, "Foo\xC3\x89t\xC3\xA9", "foo_\xC3\x89t\xC3\xA9"},
        {RenameRule::SnakeCase, "A\xF0\x90\x90\x80" "b", "a_\xF0\x90\x90\x80" "b"},  // U+10400
        {RenameRule::ScreamingSnakeCase, "FooBar", "FOO_BAR"},
        {RenameRule::ScreamingSnakeCase, "Foo\xC3\x89t\xC3\xA9", "FOO_\xC3\x89T\xC3\xA9"},
        {RenameRule::KebabCase, "FooBar", "foo-bar"},
        {RenameRule::KebabCase, "IOError", "i-o-error"},
        {RenameRule::KebabCase, "Foo\xC3\x89t\xC3\xA9", "foo-\xC3\x89t\xC3\xA9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(apply_to_variant(c.rule, to_str(c.name)), c.expected)
            << c.name << " under rule " << static_cast<int>(c.rule);
    }
}

// Malformed bytes are copied one by one and never taken for an upper-case letter,
// and the next well-formed character is still seen whole.
TEST(RenameRuleVariant, SnakeCaseCopiesMalformedBytes) {
    // The overlong pair C1 81 would decode to 0x41, `A`, and wrongly gain an underscore if it were
    // accepted. In the third row the first C3 has no continuation byte and is copied alone, so C3
    // 89 is still read as É and gets its break. In the last row a malformed byte counts as text
    // before `A`, so a dash is added.
    const Case cases[] = {
        {RenameRule::SnakeCase, "Ab\xC3", "ab\xC3"},                     // truncated at the end
        {RenameRule::SnakeCase, "x\xC1\x81", "x\xC1\x81"},               // overlong `A`
        {RenameRule::SnakeCase, "x\xC3\xC3\x89", "x\xC3_\xC3\x89"},      // truncated, then É
        {RenameRule::SnakeCase, "x\x89\xC3\x89", "x\x89_\xC3\x89"},      // stray continuation
        {RenameRule::SnakeCase, "x\xED\xA0\x80Y", "x\xED\xA0\x80_y"},    // surrogate
        {RenameRule::KebabCase, "\xFF" "Ab", "\xFF-ab"},
    };
    for (const Case& c : cases) EXPECT_EQ(apply_to_variant(c.rule, to_str(c.name)), c.expected);
}

// The rows rule out shortcuts. 0xD7 is a multiplication sign amid capitals, and 0x138 is a small
// letter that upsets the even-upper, odd-lower pattern around it. 0x1C5 is title case, which does
// not count as upper. 0x2160, 0x24B6 and 0x1F130 are a Roman numeral and enclosed letters: not in
// the upper-case letter category, but they do have the Uppercase property.
TEST(RenameRuleUppercase, FollowsTheUnicodeProperty) {
    const struct {
        char32_t cp;
        bool upper;
    } cases[] = {
        {U'A', true},     {U'Z', true},     {U'a', false},    {U'_', false},   {U'0', false},
        {0xC0, true},     {0xD7, false},    {0xDE, true},     {0xDF, false},   {0x100, true},
        {0x101, false},   {0x136, true},    {0x137, false},   {0x138, false},  {0x178, true},
        {0x17F, false},   {0x1C5, false},   {0x2160, true},   {0x24B6, true},  {0x1D400, true},
        {0x10400, true},  {0x10428, false}, {0x1F130, true},  {0xE000, false}, {0x10FFFF, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(detail::is_uppercase(c.cp), c.upper) << std::hex << static_cast<unsigned>(c.cp);
    }
}

// A meta item lexed with token k at span k.
using test::meta;

using test::error_of;

TEST(RenameRuleFromMeta, ReadsEachRuleName) {
    const struct {
        const char* source;
        RenameRule rule;
    } cases[] = {
        {"rename_all = \"lowercase\"", RenameRule::Lowercase},
        {"rename_all = \"PascalCase\"", RenameRule::PascalCase},
        {"rename_all = \"camelCase\"", RenameRule::CamelCase},
        {"rename_all = \"snake_case\"", RenameRule::SnakeCase},
        {"rename_all = \"SCREAMING_SNAKE_CASE\"", RenameRule::ScreamingSnakeCase},
        {"rename_all = \"kebab-case\"", RenameRule::KebabCase},
    };
    for (const auto& c : cases) {
        // Reset for each row to a value that no row expects, so a call that reports success
        // without storing a rule is caught.
        RenameRule rule = RenameRule::None;
        ASSERT_TRUE(set_rename_rule(rule, meta(c.source)).ok()) << c.source;
        EXPECT_EQ(rule, c.rule) << c.source;
    }
}

TEST(RenameRuleFromMeta, OtherNamesAreUnknownValuesAtTheLiteral) {
    // Near misses: matching is case-sensitive, None has no spelling of its own, `kebab_case` needs
    // its dash, and the trailing space in the last name is not trimmed.
    for (const char* name : {"Snake_Case", "none", "kebab_case", "lowercase "}) {
        const std::string source = "rename_all = \"" + std::string(name) + "\"";
        // Starts from a rule other than None, so the check below shows that a failed call leaves
        // the caller's value as it was.
        RenameRule rule = RenameRule::KebabCase;
        const Error error = error_of(set_rename_rule(rule, meta(source)));
        EXPECT_EQ(rule, RenameRule::KebabCase) << source;
        EXPECT_EQ(error.kind().to_string(), "Unknown literal value `" + std::string(name) + "`");
        // `rename_all` is token 1 and `=` is token 2, so span 3 is the string literal and not the
        // whole item.
        EXPECT_EQ(error.span(), Maybe<SpanRange>(SpanRange{Span{3}, Span{3}})) << source;
    }
}

TEST(RenameRuleFromMeta, AWordIsRejectedByTheProtocol) {
    RenameRule rule = RenameRule::None;
    // A bare word has no value to look up, so the error concerns the item's form and points at the
    // word, token 1.
    const Error error = error_of(set_rename_rule(rule, meta("rename_all")));
    EXPECT_EQ(error.kind().to_string(), "Unexpected meta-item format `word`");
    EXPECT_EQ(error.span(), Maybe<SpanRange>(SpanRange{Span{1}, Span{1}}));
}

}  // namespace
}  // namespace quorbet::options
