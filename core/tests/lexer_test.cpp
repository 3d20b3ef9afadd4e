// Tests of the lexer: token forms and spacing (through the dump), every error message
// with its offset, positional spans and ranges, unbalanced fragments, deep nesting.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "string_print.hpp"
#include "syntax/debug_dump.hpp"
#include "syntax/lexer.hpp"
#include "base/vec.hpp"

namespace {

using quorbet::syntax::Delimiter;
using quorbet::syntax::lex;
using quorbet::syntax::LexOptions;
using quorbet::syntax::LexOutput;
using quorbet::syntax::line_column;
using quorbet::syntax::LineColumn;
using quorbet::syntax::LineTable;
using quorbet::syntax::Span;
using quorbet::syntax::TokenKind;
using quorbet::syntax::TokenStream;
using quorbet::to_str;

// The dump of `source`, or "error: MESSAGE @OFFSET".
std::string lexed(std::string_view source, const LexOptions& options = {}) {
    // An error takes precedence over the tokens, so a failing source shows up in the compared
    // string as its message and offset, and a form case that fails to lex reports why.
    const LexOutput out = lex(to_str(source), options);
    if (out.error) return "error: " + to_std(out.error->message) + " @" + std::to_string(out.error->offset);
    return to_std(quorbet::syntax::dump_tokens(out.tokens));
}

// Puts a newline after each entry, the last one included, because the dump ends its last line that
// way too. An empty list gives an empty string.
std::string lines(const quorbet::Vec<std::string>& each) {
    std::string out;
    for (const std::string& line : each) out += line + "\n";
    return out;
}

// One source and the dump lines expected for it, one line per token. The source is a plain C
// string and so ends at its first NUL; sources that contain a NUL need a test of their own with an
// explicit length.
struct FormCase {
    const char* source;
    quorbet::Vec<std::string> dump;
};

class LexerForms : public testing::TestWithParam<FormCase> {};

// Compares the whole dump as one string, so a missing, extra or reordered token fails as surely as
// a wrong one.
TEST_P(LexerForms, DumpsAsExpected) {
    EXPECT_EQ(lexed(GetParam().source), lines(GetParam().dump)) << "source: " << GetParam().source;
}

// The `#` that starts the attribute a doc comment turns into. It is expected to be alone even when
// `!` follows, unlike the `#` of a written `#![x]`, which is joint.
const std::string kDocPrefix = "punct # alone";

// The letters `r`, `b`, `c`, `br` and `cr` are ordinary identifiers unless a quote or `#` follows
// directly. A longer word ending next to a quote is no prefix: `foo"bar"` gives an identifier and
// a string. `k#x` splits into three tokens because `k` is no raw prefix, while `r#match` stays one
// identifier that keeps its `r#`.
INSTANTIATE_TEST_SUITE_P(
    Idents, LexerForms,
    testing::Values(
        // U+1D518 and U+1D52B: identifier characters past the first 65536 code points
        FormCase{"a _ _x9 Straße 中文 x\xCC\x83 \xF0\x9D\x94\x98\xF0\x9D\x94\xAB",
                 {"ident a", "ident _", "ident _x9", "ident Straße", "ident 中文",
                  "ident x\xCC\x83", "ident \xF0\x9D\x94\x98\xF0\x9D\x94\xAB"}},
        FormCase{"r#match r#async r#r", {"ident r#match", "ident r#async", "ident r#r"}},
        FormCase{"r b c br cr rb",
                 {"ident r", "ident b", "ident c", "ident br", "ident cr", "ident rb"}},
        FormCase{"foo\"bar\" k#x",
                 {"ident foo", "literal \"bar\"", "ident k", "punct # alone", "ident x"}}));

// A lifetime is two tokens, a joint `'` and an identifier. What decides between lifetime and
// character is the closing quote: `'a'` is a literal, `'ab` followed by the end is a lifetime.
// After the raw `'r#a` a further `#` is an ordinary punct, whereas after the plain `'a` it is an
// error, as the Literals error cases show.
INSTANTIATE_TEST_SUITE_P(
    Lifetimes, LexerForms,
    testing::Values(
        FormCase{"'a 'static '_", {"punct ' joint", "ident a", "punct ' joint", "ident static",
                                   "punct ' joint", "ident _"}},
        FormCase{"&'a T", {"punct & joint", "punct ' joint", "ident a", "ident T"}},
        FormCase{"'r#async", {"punct ' joint", "ident r#async"}},
        FormCase{"'r#a#", {"punct ' joint", "ident r#a", "punct # alone"}},
        FormCase{"'a' 'ab", {"literal 'a'", "punct ' joint", "ident ab"}}));

// Literal text is kept as written, escapes undecoded, and a suffix such as the `x` in `'a'x`
// belongs to the same token. Three quotes in a row are a character literal holding a quote, both
// with and without the `b` prefix; two in a row are an error.
INSTANTIATE_TEST_SUITE_P(
    Chars, LexerForms,
    testing::Values(
        FormCase{R"('\'' '\\' '"' '\n' '\0' '\x7f' '\u{1F600}' '\u{1_0}')",
                 {"literal '\\''", "literal '\\\\'", "literal '\"'", "literal '\\n'",
                  "literal '\\0'", "literal '\\x7f'", "literal '\\u{1F600}'",
                  "literal '\\u{1_0}'"}},
        FormCase{"'é' '🦀' ''' 'a'x", {"literal 'é'", "literal '🦀'", "literal '''", "literal 'a'x"}},
        FormCase{R"(b'a' b'\xff' b'\'' b'''x)", {"literal b'a'", "literal b'\\xff'",
                                                  "literal b'\\''", "literal b'''x"}}));

// A raw string ends at the first quote followed by as many `#` as opened it. In `r##"x"#y"##` the
// second quote has one `#` after it, so the string runs on to the last quote; in `r#"z"##` one `#`
// is enough and the other becomes a punct. A carriage return is accepted here because a line feed
// follows it. `\xff` and `é` are both fine in a C string, though an ordinary string refuses the
// first and a byte string the second.
INSTANTIATE_TEST_SUITE_P(
    Strings, LexerForms,
    testing::Values(
        FormCase{R"("" "a\"b" "\x41\u{10FFFF}\0\t" "é"s)",
                 {"literal \"\"", "literal \"a\\\"b\"", "literal \"\\x41\\u{10FFFF}\\0\\t\"",
                  "literal \"é\"s"}},
        FormCase{"\"line \\\n   next\" \"crlf\r\nin\"", {"literal \"line \\\n   next\"",
                                                         "literal \"crlf\r\nin\""}},
        FormCase{R"(b"\xff\0" c"\xff\u{1F600}" c"é")",
                 {"literal b\"\\xff\\0\"", "literal c\"\\xff\\u{1F600}\"", "literal c\"é\""}},
        FormCase{R"##(r"\" r#"a"b"# r##"x"#y"## r#"z"## br#"q"# cr"w"s)##",
                 {"literal r\"\\\"", "literal r#\"a\"b\"#", "literal r##\"x\"#y\"##",
                  "literal r#\"z\"#", "punct # alone", "literal br#\"q\"#", "literal cr\"w\"s"}}));

// A dot joins the number unless another dot or an identifier follows it, so `1.` is one literal
// but `1..2`, `1.foo` and `1.e5` are split after the `1`. A number takes one fraction, which
// leaves `1.0.0` as `1.0`, `.` and `0`. The lexer looks at no earlier token, so the end of `x.0.1`
// is the single literal `0.1`. An `e` without digits stays in the literal as its suffix, and a
// sign is taken in just when a digit follows: `1e+-1` stops after `1e`.
INSTANTIATE_TEST_SUITE_P(
    Numbers, LexerForms,
    testing::Values(
        FormCase{"0 1_000 0xFF_u8 0o17 0b1010i64 1usize 0x1f32 0b1e 12abc",
                 {"literal 0", "literal 1_000", "literal 0xFF_u8", "literal 0o17",
                  "literal 0b1010i64", "literal 1usize", "literal 0x1f32", "literal 0b1e",
                  "literal 12abc"}},
        FormCase{"1.0 1e10 1.5E-3 1_000.0_f64 1. 1e 1.0e 2.5e+3f32",
                 {"literal 1.0", "literal 1e10", "literal 1.5E-3", "literal 1_000.0_f64",
                  "literal 1.", "literal 1e", "literal 1.0e", "literal 2.5e+3f32"}},
        FormCase{"1..2", {"literal 1", "punct . joint", "punct . alone", "literal 2"}},
        FormCase{"1.foo 1.e5", {"literal 1", "punct . alone", "ident foo", "literal 1",
                                "punct . alone", "ident e5"}},
        FormCase{"1.0.0", {"literal 1.0", "punct . alone", "literal 0"}},
        FormCase{"x.0.1", {"ident x", "punct . alone", "literal 0.1"}},
        FormCase{"1e+-1", {"literal 1e", "punct + joint", "punct - alone", "literal 1"}}));

INSTANTIATE_TEST_SUITE_P(
    Puncts, LexerForms,
    testing::Values(
        FormCase{"a::b=>", {"ident a", "punct : joint", "punct : alone", "ident b", "punct = joint",
                            "punct > alone"}},
        FormCase{"+/**/+ -//c\n* /", {"punct + alone", "punct + alone", "punct - alone",
                                       "punct * alone", "punct / alone"}},
        FormCase{"#![x] $y @ ~?", {"punct # joint", "punct ! alone", "open bracket", "ident x",
                                   "close", "punct $ alone", "ident y", "punct @ alone",
                                   "punct ~ joint", "punct ? alone"}}));

INSTANTIATE_TEST_SUITE_P(
    Trivia, LexerForms,
    testing::Values(
        FormCase{"a /* /* nested */ */ b /**/ c /***/ d //// e\nf",
                 {"ident a", "ident b", "ident c", "ident d", "ident f"}},
        // BOM, NEL, NBSP, LRM, RLM, U+2028, U+3000, vertical tab, form feed
        FormCase{"\xEF\xBB\xBF" "a\xC2\x85" "b\xC2\xA0" "c\xE2\x80\x8E" "d\xE2\x80\x8F"
                 "e\xE2\x80\xA8" "f\xE3\x80\x80" "g\v\fh",
                 {"ident a", "ident b", "ident c", "ident d", "ident e", "ident f", "ident g",
                  "ident h"}},
        FormCase{"(/*ERROR*/) ( /*ERROR*/)", {"literal (/*ERROR*/)", "open paren", "close"}}));

// A doc comment becomes the tokens of `#[doc = "..."]`, or `#![doc = "..."]` for the inner form.
// The text keeps its leading space and is escaped to make a valid string literal: double quotes
// and backslashes get a backslash, single quotes do not. A line comment drops the carriage return
// before its line feed, whereas a block comment keeps line ends inside it, written as `\r\n`.
INSTANTIATE_TEST_SUITE_P(
    DocComments, LexerForms,
    testing::Values(
        FormCase{"/// outer", {kDocPrefix, "open bracket", "ident doc", "punct = alone",
                               "literal \" outer\"", "close"}},
        FormCase{"//! inner\n/*! block */", {kDocPrefix, "punct ! alone", "open bracket",
                                             "ident doc", "punct = alone", "literal \" inner\"",
                                             "close", kDocPrefix, "punct ! alone", "open bracket",
                                             "ident doc", "punct = alone",
                                             "literal \" block \"", "close"}},
        FormCase{"/** a /* b */ c */", {kDocPrefix, "open bracket", "ident doc", "punct = alone",
                                        "literal \" a /* b */ c \"", "close"}},
        FormCase{"///\"q\" \\ 'x'\t\n", {kDocPrefix, "open bracket", "ident doc", "punct = alone",
                                        "literal \"\\\"q\\\" \\\\ 'x'\\t\"", "close"}},
        // A combining mark, a zero-width space and DEL are escaped; an emoji is not.
        FormCase{"///x\xCC\x81\xE2\x80\x8B\x7F\xF0\x9F\xA6\x80",
                 {kDocPrefix, "open bracket", "ident doc", "punct = alone",
                  "literal \"x\\u{301}\\u{200b}\\u{7f}🦀\"", "close"}},
        FormCase{"/// a\r\n/** b\r\n */", {kDocPrefix, "open bracket", "ident doc", "punct = alone",
                                          "literal \" a\"", "close", kDocPrefix, "open bracket",
                                          "ident doc", "punct = alone", "literal \" b\\r\\n \"",
                                          "close"}}));

TEST(LexerDoc, NulBeforeOctalDigitIsWrittenInHex) {
    // Seven bytes: three slashes, NUL, `7`, NUL, `x`. The C++ literal is split so that `\0` and
    // `7` are not read as one octal escape, and the length is passed because a NUL would otherwise
    // end the string. The first NUL must come out as `\x00` since a digit follows; the second,
    // before `x`, keeps the short `\0`.
    const std::string source("///\0" "7\0x", 7);
    EXPECT_EQ(lexed(source), lines({kDocPrefix, "open bracket", "ident doc", "punct = alone",
                                    "literal \"\\x007\\0x\"", "close"}));
}

// A source that must fail, the exact message, and the zero-based byte offset the error points at.
struct ErrorCase {
    const char* source;
    const char* message;
    std::size_t offset;
};

class LexerErrors : public testing::TestWithParam<ErrorCase> {};

// Message and offset are checked in one comparison. A source that lexes after all yields its dump
// instead and fails here too.
TEST_P(LexerErrors, ReportsMessageAndOffset) {
    const ErrorCase& c = GetParam();
    EXPECT_EQ(lexed(c.source), "error: " + std::string(c.message) + " @" + std::to_string(c.offset))
        << "source: " << c.source;
}

INSTANTIATE_TEST_SUITE_P(
    Literals, LexerErrors,
    testing::Values(
        ErrorCase{"x \"abc", "unterminated string literal", 2},
        ErrorCase{"b\"abc", "unterminated byte string literal", 0},
        ErrorCase{"c\"abc\\\n", "unterminated C string literal", 0},
        ErrorCase{"r#\"abc\"", "unterminated raw string literal", 0},
        ErrorCase{"br\"abc", "unterminated raw byte string literal", 0},
        ErrorCase{"cr#\"x\"", "unterminated raw C string literal", 0},
        ErrorCase{"\"\\q\"", "invalid escape in string literal", 0},
        ErrorCase{"\"\\x80\"", "invalid escape in string literal", 0},
        ErrorCase{"\"\\u{110000}\"", "invalid escape in string literal", 0},
        ErrorCase{"\"\\u{D800}\"", "invalid escape in string literal", 0},
        ErrorCase{"\"\\u{1234567}\"", "invalid escape in string literal", 0},
        ErrorCase{"\"\\u{_1}\"", "invalid escape in string literal", 0},
        ErrorCase{"b\"\\u{41}\"", "invalid escape in byte string literal", 0},
        ErrorCase{"c\"\\0\"", "invalid escape in C string literal", 0},
        ErrorCase{"\"a\rb\"", "bare carriage return in string literal", 0},
        ErrorCase{"\"a\\\r b\"", "bare carriage return in string literal", 0},
        ErrorCase{"r\"a\rb\"", "bare carriage return in raw string literal", 0},
        ErrorCase{"b\"é\"", "non-ASCII character in byte string literal", 0},
        ErrorCase{"br\"é\"", "non-ASCII character in raw byte string literal", 0},
        ErrorCase{"c\"\\x00\"", "null character in C string literal", 0},
        ErrorCase{"c\"\\u{0}\"", "null character in C string literal", 0},
        ErrorCase{"r##x", "expected `\"` to open a raw string literal", 0},
        ErrorCase{"br#x", "expected `\"` to open a raw string literal", 0},
        ErrorCase{"b'", "unterminated byte literal", 0},
        ErrorCase{"b'\\q'", "invalid escape in byte literal", 0},
        ErrorCase{"b'ab'", "byte literal may only contain one byte", 0},
        ErrorCase{"b'é'", "non-ASCII character in byte literal", 0},
        ErrorCase{"'", "unterminated character literal", 0},
        ErrorCase{"'\\n", "unterminated character literal", 0},
        ErrorCase{"'\\x80'", "invalid escape in character literal", 0},
        ErrorCase{"''", "empty character literal", 0},
        ErrorCase{"'ab'", "character literal may only contain one character", 0},
        ErrorCase{"'r#self", "`'r#self` cannot be a raw lifetime", 0},
        ErrorCase{"'a#", "unexpected `#` after lifetime `'a`", 0}));

// Visible characters are quoted in the message, invisible ones are given as `U+` and their hex
// number. Invalid UTF-8 is reported at the first bad byte: a sequence cut short by the end of the
// source, an encoded surrogate (`ED A0 80`) and an overlong form (`C0 80`). For numbers, an
// underscore does not count as a digit, so `0b_u8` has none.
INSTANTIATE_TEST_SUITE_P(
    Words, LexerErrors,
    testing::Values(
        ErrorCase{"r#crate", "`r#crate` cannot be a raw identifier", 0},
        ErrorCase{"r#_", "`r#_` cannot be a raw identifier", 0},
        ErrorCase{"a r#1", "expected an identifier after `r#`", 2},
        ErrorCase{"0x", "no valid digits found for number", 0},
        ErrorCase{"0b_u8", "no valid digits found for number", 0},
        ErrorCase{"0b12", "invalid digit for a base 2 literal", 0},
        ErrorCase{"0o8", "invalid digit for a base 8 literal", 0},
        ErrorCase{"1\xCC\x81", "invalid character after number literal", 0},
        ErrorCase{"a ` b", "unexpected character ```", 2},
        ErrorCase{"\\", "unexpected character `\\`", 0},
        ErrorCase{"€", "unexpected character `€`", 0},
        ErrorCase{"a\xE2\x80\x8B", "unexpected character U+200B", 1},
        ErrorCase{"\xF0\x9F\xA6\x80", "unexpected character `\xF0\x9F\xA6\x80`", 0},
        ErrorCase{"x \xEF\xBB\xBF", "unexpected character U+FEFF", 2},
        ErrorCase{"ok \xC3", "invalid UTF-8", 3},
        ErrorCase{"\xED\xA0\x80", "invalid UTF-8", 0},
        ErrorCase{"ab\xC0\x80", "invalid UTF-8", 2}));

INSTANTIATE_TEST_SUITE_P(
    CommentsAndGroups, LexerErrors,
    testing::Values(
        ErrorCase{"a /* /* */", "unterminated block comment", 2},
        ErrorCase{"/** x", "unterminated block doc comment", 0},
        ErrorCase{"x /// a\rb", "bare carriage return in doc comment", 2},
        ErrorCase{"/*! a\r*/", "bare carriage return in doc comment", 0},
        ErrorCase{"a )", "unexpected closing delimiter `)`", 2},
        ErrorCase{"( ]", "mismatched closing delimiter `]`, expected `)`", 2},
        ErrorCase{"{ ( ) [", "unclosed delimiter `[`", 6},
        ErrorCase{"{ ( )", "unclosed delimiter `{`", 0}));

// Explicit lengths keep the NUL in the source. Outside a literal the offset is that of the NUL
// itself; inside a C string it is the start of the string.
TEST(LexerErrors, NulCharacterInSource) {
    EXPECT_EQ(lexed(std::string_view("a\0", 2)), "error: unexpected character U+0000 @1");
    EXPECT_EQ(lexed(std::string_view("c\"\0\"", 4)),
              "error: null character in C string literal @0");
}

// Checks both sides of the limit: 255 hashes still make one literal, 256 are refused.
TEST(LexerErrors, RawStringHashLimit) {
    const std::string hashes255(255, '#');
    const std::string hashes256(256, '#');
    EXPECT_EQ(lexed("r" + hashes255 + "\"x\"" + hashes255),
              lines({"literal r" + hashes255 + "\"x\"" + hashes255}));
    EXPECT_EQ(lexed("r" + hashes256 + "\"x\"" + hashes256),
              "error: raw string literal has more than 255 `#` @0");
}

// With positional set, tokens are numbered from 1 in source order and the ranges say which bytes
// each number stands for.
TEST(LexerSpans, PositionalTokensGetIdsOriginsAndRanges) {
    LexOptions options;
    options.positional = true;
    const std::string source = "a (b) 'c";
    const LexOutput out = lex(to_str(source), options);
    ASSERT_FALSE(out.error);
    const TokenStream& t = out.tokens;
    ASSERT_EQ(t.size(), 6u);  // a ( b ) ' c
    // Every token but Close counts; a Close carries its Open's span.
    const quorbet::Vec<std::uint32_t> ids = {1, 2, 3, 2, 4, 5};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(t[i].span, Span{ids[i]}) << "token " << i;
    }
    EXPECT_EQ(t[3].kind, TokenKind::Close);
    // The origin repeats the token's own id, and is 0 for a Close, which has no id of its own.
    EXPECT_EQ(t[0].origin, 1u);
    EXPECT_EQ(t[3].origin, 0u);
    EXPECT_EQ(t[5].origin, 5u);
    // Six tokens but five ranges, because the Close adds none. Id k is found at index k - 1.
    ASSERT_EQ(out.ranges.size(), 5u);
    // An Open's range covers its whole group.
    const quorbet::Vec<std::pair<std::size_t, std::size_t>> ranges = {{0, 1}, {2, 5}, {3, 4},
                                                                     {6, 7}, {7, 8}};
    // Ranges are half-open byte offsets. Id 2 is the parenthesis at byte 2 and its range 2 to 5
    // takes in `(b)`; the `'` and `c` have separate ranges, 6 to 7 and 7 to 8.
    for (std::size_t k = 0; k < ranges.size(); ++k) {
        EXPECT_EQ(out.ranges[k].begin, ranges[k].first) << "id " << k + 1;
        EXPECT_EQ(out.ranges[k].end, ranges[k].second) << "id " << k + 1;
    }
}

TEST(LexerSpans, DocCommentTokensShareTheCommentRange) {
    LexOptions options;
    options.positional = true;
    const LexOutput out = lex("x //! d\r\ny", options);
    ASSERT_FALSE(out.error);
    // Nine tokens share eight ids, since the closing bracket reuses the id of its opening one.
    ASSERT_EQ(out.ranges.size(), 8u);  // x # ! [ doc = "..." y
    // Indexes 1 to 6 are ids 2 to 7, the tokens made from the comment. None of them has source
    // text of its own, so they all point at bytes 2 to 8 of the source.
    for (std::size_t k = 1; k <= 6; ++k) {
        EXPECT_EQ(out.ranges[k].begin, 2u) << "id " << k + 1;
        EXPECT_EQ(out.ranges[k].end, 8u) << "id " << k + 1;  // up to the \n, the \r inside
    }
    EXPECT_EQ(out.ranges[7].begin, 9u);
    EXPECT_EQ(out.tokens[out.tokens.size() - 1].span, Span{8});
}

// Without positional, the given span goes on each token, including closing delimiters and those
// made from a doc comment. There are no ranges and the origins stay 0, so nothing leads back to
// the source bytes.
TEST(LexerSpans, NonPositionalTokensGetTheGivenSpan) {
    LexOptions options;
    options.span = Span{42};
    const LexOutput out = lex("f(x) /// d", options);
    ASSERT_FALSE(out.error);
    EXPECT_TRUE(out.ranges.empty());
    for (const auto& token : out.tokens.tokens()) {
        EXPECT_EQ(token.span, Span{42});
        EXPECT_EQ(token.origin, 0u);
    }
}

TEST(LexerUnbalanced, FragmentsKeepUnmatchedDelimiters) {
    LexOptions options;
    options.allow_unbalanced = true;
    // Leaves two braces open, at token indexes 2 and 7; the parentheses between them are paired.
    LexOutput head = lex("impl X { fn f() {", options);
    ASSERT_FALSE(head.error);
    EXPECT_FALSE(head.tokens.balanced());
    LexOutput tail = lex("} }", options);
    ASSERT_FALSE(tail.error);
    ASSERT_EQ(tail.tokens.size(), 2u);
    EXPECT_EQ(tail.tokens[0].kind, TokenKind::Close);
    // A match of 0 marks a delimiter without a partner. Matches are distances between tokens, so a
    // paired delimiter can't have 0.
    EXPECT_EQ(tail.tokens[0].match, 0u);
    EXPECT_EQ(tail.tokens[0].delimiter, Delimiter::Brace);

    TokenStream joined = std::move(head.tokens);
    // Appending must pair the open braces of the head with the closing ones of the tail, or the
    // joined stream would stay unbalanced.
    joined.append(tail.tokens);
    EXPECT_TRUE(joined.balanced());
    EXPECT_EQ(joined.to_string(), "impl X { fn f ( ) { } }");
    // The match of an opening delimiter is the distance to its closing one. The joined stream has
    // 10 tokens, so the brace at index 2 reaches the last token, index 9, with 7.
    EXPECT_EQ(joined[2].match, joined.size() - 1 - 2);

    EXPECT_EQ(lexed("} else {", options), lines({"close", "ident else", "open brace"}));
    // Allowing unbalanced fragments excuses a missing partner, not a wrong one: `]` still meets
    // the open `(` and fails.
    EXPECT_EQ(lexed("( ]", options), "error: mismatched closing delimiter `]`, expected `)` @2");
    EXPECT_EQ(lexed("}"), "error: unexpected closing delimiter `}` @0");
}

// The depth is far beyond what one nested call per group could be expected to survive, so lexing,
// pairing and measuring the depth have to work without recursion.
TEST(LexerNesting, DeepGroupsNeedNoStack) {
    const std::size_t depth = 100000;
    const std::string source = std::string(depth, '(') + std::string(depth, ')');
    const LexOutput out = lex(to_str(source));
    ASSERT_FALSE(out.error);
    ASSERT_EQ(out.tokens.size(), 2 * depth);
    EXPECT_EQ(out.tokens[0].match, 2 * depth - 1);
    EXPECT_EQ(out.tokens.max_depth(), depth);

    const LexOutput unclosed = lex(to_str(std::string(depth, '[')));
    ASSERT_TRUE(unclosed.error);
    EXPECT_EQ(unclosed.error->message, "unclosed delimiter `[`");
    // The innermost open bracket is the last character, at byte 99999.
    EXPECT_EQ(unclosed.error->offset, depth - 1);
}

// Lines and columns count from 1, and a column counts characters, not bytes.
TEST(LexerLineColumn, CountsLinesAndCharacters) {
    const std::string source = "ab\nçd€f\n\nx";
    struct Case {
        std::size_t offset;
        std::size_t line;
        std::size_t column;
    };
    const Case cases[] = {Case{0, 1, 1},  Case{2, 1, 3},  Case{3, 2, 1},  Case{5, 2, 2},
                          Case{9, 2, 4},  Case{10, 2, 5}, Case{11, 3, 1}, Case{12, 4, 1},
                          Case{13, 4, 2}, Case{99, 4, 2}};
    // One table answers any number of queries, in any order.
    const LineTable table(to_str(source));
    for (auto c = std::rbegin(cases); c != std::rend(cases); ++c) {
        // The free function and the table must give the same answer for each offset.
        for (const LineColumn at : {line_column(to_str(source), c->offset), table.at(c->offset)}) {
            EXPECT_EQ(at.line, c->line) << "offset " << c->offset;
            EXPECT_EQ(at.column, c->column) << "offset " << c->offset;
        }
    }
    const std::string nothing;
    const LineTable empty(to_str(nothing));
    EXPECT_EQ(empty.at(0).line, 1u);
    EXPECT_EQ(empty.at(5).column, 1u);
}

}  // namespace
