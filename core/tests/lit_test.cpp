// Literal nodes: kinds of literal source texts and the decoded values of strings,
// chars and booleans.
#include <gtest/gtest.h>

#include <string>

#include "base/maybe.hpp"
#include "string_print.hpp"
#include "syntax/lit.hpp"

namespace quorbet::syntax {
namespace {

TEST(LitClassify, KindsOfSourceTexts) {
    // The text must be one whole literal, with at most one minus and that just before a number;
    // other texts are Verbatim. C strings are Verbatim too, although the lexer accepts them. A
    // fraction makes a number Float whatever its suffix, so `1.0e` is Float and `1e` is Int. In
    // `0b1f32` the `f` starts a suffix after a valid digit, but the `2` in `0b102` is a digit
    // outside the base and spoils the literal.
    const struct {
        const char* text;
        LitKind kind;
    } cases[] = {
        {R"("plain")", LitKind::Str},
        {R"("esc \" aped")", LitKind::Str},
        {R"("suffixed"sfx)", LitKind::Str},
        {R"(r"raw")", LitKind::Str},
        {R"(r#"has "quote" inside"#)", LitKind::Str},
        {R"(r##"a"#b"##)", LitKind::Str},
        {R"(b"bytes")", LitKind::ByteStr},
        {R"(br"raw bytes")", LitKind::ByteStr},
        {R"(br#"x"#)", LitKind::ByteStr},
        {R"(b'x')", LitKind::Byte},
        {R"(b'\'')", LitKind::Byte},
        {R"('c')", LitKind::Char},
        {R"('\'')", LitKind::Char},
        {R"('\u{1F600}')", LitKind::Char},
        {"'\xC3\xA9'", LitKind::Char},
        {"0", LitKind::Int},
        {"1_000", LitKind::Int},
        {"42u8", LitKind::Int},
        {"7i128", LitKind::Int},
        {"0x1F", LitKind::Int},
        {"0x1f32", LitKind::Int},  // hex digits, not an f32 suffix
        {"0xffu8", LitKind::Int},
        {"0o777", LitKind::Int},
        {"0b1010_1010", LitKind::Int},
        {"1e", LitKind::Int},  // `e` without digits starts a suffix
        {"1xf32", LitKind::Int},   // the suffix is `xf32`
        {"0b1f32", LitKind::Int},  // a float suffix makes no binary integer a float
        {"1.0e", LitKind::Float},
        {"-5", LitKind::Int},
        {"1.0", LitKind::Float},
        {"1.", LitKind::Float},
        {"1e3", LitKind::Float},
        {"2.5E-7", LitKind::Float},
        {"1e+1_0", LitKind::Float},
        {"1f32", LitKind::Float},
        {"3f64", LitKind::Float},
        {"1.5f32", LitKind::Float},
        {"-0.5", LitKind::Float},
        {R"(c"cstr")", LitKind::Verbatim},
        {R"(cr"cstr")", LitKind::Verbatim},
        {R"(cr#"cstr"#)", LitKind::Verbatim},
        {"", LitKind::Verbatim},
        {"0b102", LitKind::Verbatim},
        {"0x", LitKind::Verbatim},
        {"1e+", LitKind::Verbatim},
        {"1.a", LitKind::Verbatim},
        {R"("unterminated)", LitKind::Verbatim},
        {R"(r#"unterminated")", LitKind::Verbatim},
        {"''", LitKind::Verbatim},
        {"--1", LitKind::Verbatim},
        {"-\"s\"", LitKind::Verbatim},
        {"true", LitKind::Verbatim},  // an identifier, not a literal token
    };
    for (const auto& c : cases) {
        EXPECT_EQ(classify_literal(c.text), c.kind) << c.text;
    }
}

// The expected shapes in meta_test.cpp contain these names, as in `-3:int`, so changing one breaks
// those cases as well.
TEST(LitClassify, KindNames) {
    EXPECT_EQ(lit_kind_name(LitKind::Str), "string");
    EXPECT_EQ(lit_kind_name(LitKind::ByteStr), "byte string");
    EXPECT_EQ(lit_kind_name(LitKind::Byte), "byte");
    EXPECT_EQ(lit_kind_name(LitKind::Char), "char");
    EXPECT_EQ(lit_kind_name(LitKind::Int), "int");
    EXPECT_EQ(lit_kind_name(LitKind::Float), "float");
    EXPECT_EQ(lit_kind_name(LitKind::Bool), "bool");
    EXPECT_EQ(lit_kind_name(LitKind::Verbatim), "verbatim");
}

// Builds the token directly instead of lexing the text. This lets the tests below hand over texts
// such as `"\x80"`, which the lexer would refuse before a node could exist.
LitNode lit(const std::string& text) { return LitNode::from_token(Token::literal(to_str(text), Span{1})); }

TEST(LitValue, StringUnescapes) {
    const struct {
        const char* text;
        Maybe<String> value;
    } cases[] = {
        {R"("plain")", "plain"},
        {R"("")", ""},
        {R"("a\nb\rc\td")", "a\nb\rc\td"},
        {R"("\\ \' \"")", "\\ ' \""},
        {R"("nul\0")", String("nul\0", 4)},
        {R"("\x41\x7F")", "A\x7F"},
        {R"("\u{E9}\u{20AC}\u{1F6_00}")", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"\"line \\\n    continued\"", "line continued"},
        {"\"crlf \\\r\n\t  too\"", "crlf too"},
        {"\"kept\nnewline\"", "kept\nnewline"},
        {R"("suffix"sfx)", "suffix"},
        {R"(r"raw \n")", "raw \\n"},
        {R"(r#"a "quoted" b"#)", "a \"quoted\" b"},
        {R"(r##"x"#y"##)", "x\"#y"},
        {R"("\x80")", nothing},  // above 0x7F
        {R"("\x4")", nothing},
        {R"("\q")", nothing},
        {R"("\u{D800}")", nothing},  // a surrogate is no scalar value
        {R"("\u{110000}")", nothing},
        {R"("\u{1234567}")", nothing},  // more than six digits
        {R"("\u{}")", nothing},
        {R"("\u{_1}")", nothing},
        {R"("\u41")", nothing},
        {R"(b"bytes")", nothing},  // not a string literal
        {"5", nothing},
    };
    for (const auto& c : cases) {
        // Comparing the optional values checks presence and content together, so an unexpected
        // empty string does not pass for nothing.
        EXPECT_EQ(lit(c.text).string_value(), c.value) << c.text;
    }
}

TEST(LitValue, CharDecodes) {
    // The result is a code point, not UTF-8 bytes: `C3 A9` decodes to 3 * 64 + 41 = 233, which is
    // U+00E9. The backslash at a line end that a string accepts has no value here.
    const struct {
        const char* text;
        Maybe<char32_t> value;
    } cases[] = {
        {"'a'", U'a'},
        {R"('\n')", U'\n'},
        {R"('\'')", U'\''},
        {R"('"')", U'"'},
        {R"('\x7F')", U'\x7F'},
        {R"('\u{1F600}')", U'\U0001F600'},
        {"'\xC3\xA9'", U'\u00E9'},
        {"'\xE2\x82\xAC'", U'\u20AC'},
        {"'\\\n'", nothing},  // no line continuation in a char
        {"\"a\"", nothing},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lit(c.text).char_value(), c.value) << c.text;
    }
}

TEST(LitNodes, FromTokenAndNegative) {
    const LitNode t = LitNode::from_token(Token::ident("true", Span{4}));
    // The boolean comes from the identifier token, not from the text: `classify_literal("true")`
    // alone gives Verbatim.
    EXPECT_EQ(t.kind, LitKind::Bool);
    EXPECT_EQ(t.bool_value(), Maybe<bool>(true));
    EXPECT_EQ(LitNode::from_token(Token::ident("false", Span{4})).bool_value(),
              Maybe<bool>(false));
    // `r#true` is an identifier, not the boolean.
    EXPECT_EQ(LitNode::from_token(Token::ident("true", Span{4}, true)).kind, LitKind::Verbatim);
    EXPECT_EQ(lit("1").bool_value(), nothing);

    const LitNode s = lit(R"("x")");
    EXPECT_EQ(s.kind, LitKind::Str);
    // The node keeps the source form, quotes included; `string_value()` does the decoding on
    // request.
    EXPECT_EQ(s.text, R"("x")");
    EXPECT_EQ(s.span_range(), SpanRange::of(Span{1}));

    const Token minus = Token::punct('-', Spacing::Alone, Span{2});
    // The minus and the number are two tokens with spans of their own. The node joins their texts
    // without a space and spans from the first to the second.
    const LitNode n = LitNode::negative(minus, Token::literal("1.5", Span{3}));
    EXPECT_EQ(n.kind, LitKind::Float);
    EXPECT_EQ(n.text, "-1.5");
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(n.span_range(), (SpanRange{Span{2}, Span{3}}));
    // Negating something that is not a number still builds a node, so the kind has to be checked
    // to notice it.
    EXPECT_EQ(LitNode::negative(minus, Token::literal("\"s\"", Span{3})).kind, LitKind::Verbatim);
}

}  // namespace
}  // namespace quorbet::syntax
