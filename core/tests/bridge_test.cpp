// The bridge: record decoding and encoding, and the C ABI's guarantees.
#include <gtest/gtest.h>

#include <string>

#include "bridge/format.hpp"
#include "quorbet/bridge.h"
#include "string_print.hpp"
#include "syntax/token.hpp"
#include "base/vec.hpp"

namespace quorbet::bridge {
namespace {

using syntax::Delimiter;
using syntax::Span;
using syntax::Spacing;
using syntax::TokenKind;
using syntax::TokenStream;
using Bytes = quorbet::Vec<std::uint8_t>;

// Builds input records by hand, as the shim writes them.
struct In {
    // The buffer opens with the version byte, so In() with nothing added is already a valid header
    // with no records.
    Bytes b{QUORBET_BRIDGE_VERSION};
    // A tag and a text, with a u32 length when it is longer than a u8 can say.
    In& text(unsigned tag, const std::string& s) {
        const auto n = static_cast<std::uint32_t>(s.size());
        // A length of 255 still fits the short form. At 256 the flag is set in the tag and the
        // length follows as four bytes, lowest first: 00 01 00 00.
        if (n <= 0xff) {
            b.insert(b.end(), {static_cast<std::uint8_t>(tag), static_cast<std::uint8_t>(n)});
        } else {
            b.push_back(static_cast<std::uint8_t>(tag | QUORBET_LONG_TEXT));
            for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(n >> (8 * i)));
        }
        b.insert(b.end(), s.begin(), s.end());
        // Returning the object lets calls be chained on a temporary. The chain yields a reference,
        // so the result must be copied or used before the full expression ends, as the tests here
        // do.
        return *this;
    }
    // The raw flag travels in the tag byte while the text goes without its prefix: ident("type",
    // true) decodes to r#type.
    In& ident(const std::string& s, bool raw = false) { return text(QUORBET_IDENT | (raw ? QUORBET_RAW : 0u), s); }
    In& punct(char c, bool joint) {
        b.insert(b.end(), {static_cast<std::uint8_t>(QUORBET_PUNCT | (joint ? QUORBET_JOINT : 0u)),
                           static_cast<std::uint8_t>(c)});
        return *this;
    }
    In& literal(const std::string& s) { return text(QUORBET_LITERAL, s); }
    // The delimiter is written as the numeric value of the enum, so the enum's order is part of
    // the format. Values 0 to 3 are valid, and 4 is refused in the malformed table.
    In& open(Delimiter d) {
        b.insert(b.end(), {QUORBET_OPEN, static_cast<std::uint8_t>(d)});
        return *this;
    }
    // A close record has no payload; the decoder must match it with the innermost group still
    // open.
    In& close() {
        b.push_back(QUORBET_CLOSE);
        return *this;
    }
};

TEST(Bridge, DecodeGivesEveryTreeItsIdAsSpanAndOrigin) {
    // 302 bytes with the quotes, which is 0x12E, so the length bytes are 2E 01 00 00.
    const std::string long_literal = "\"" + std::string(300, 'x') + "\"";  // a u32 length
    // Ten tokens but only nine ids, because the close record does not use one up: $ and crate are
    // 4 and 5, and the literal after the group is 6.
    const In in = In().ident("struct").ident("type", true).open(Delimiter::None).punct('$', false)
                      .ident("crate").close().literal("b\"x\"").punct(':', true).punct(':', false)
                      .literal(long_literal);
    const DecodeResult r = decode_input(in.b.data(), in.b.size());
    ASSERT_EQ(r.error, "");
    const TokenStream& t = r.tokens;
    ASSERT_EQ(t.size(), 10u);
    EXPECT_EQ(t.to_string(),
              "struct r#type \xE2\x9F\xA6 $ crate \xE2\x9F\xA7 b\"x\" :: " + long_literal);
    const std::uint32_t ids[] = {1, 2, 3, 4, 5, 3, 6, 7, 8, 9};  // the Close reuses its Open's span
    for (std::size_t i = 0; i < t.size(); ++i) EXPECT_EQ(t[i].span, Span{ids[i]}) << i;
    EXPECT_TRUE(t[1].raw);
    // The origin of a leaf is its own input id. It is what lets the encoder later send a copy
    // record in place of the whole token.
    EXPECT_EQ(t[1].origin, 2u);
    EXPECT_EQ(t[2].origin, 0u);  // groups are rebuilt, never copied
    EXPECT_EQ(t[7].spacing, Spacing::Joint);
}

TEST(Bridge, MalformedInputIsAnErrorNotACrash) {
    // The rows cover the header, the tags and flags, the lengths and texts, and the nesting.
    // Spans, copies and punct runs are refused as bad tags, because they belong to the output
    // direction only.
    const struct {
        const char* what;
        Bytes bytes;
        const char* bad;  // what the error names first
    } cases[] = {
        {"empty", {}, "version"},
        {"wrong version", {9}, "version"},
        {"bad tag", {QUORBET_BRIDGE_VERSION, 0x09}, "record tag"},
        {"span on input", {QUORBET_BRIDGE_VERSION, QUORBET_PUNCT | QUORBET_SPAN_FOLLOWS, ';', 0, 0, 0, 0},
         "record tag"},
        {"raw flag on a literal", {QUORBET_BRIDGE_VERSION, QUORBET_LITERAL | QUORBET_RAW, 1, '1'},
         "record tag"},
        {"long flag on a group", {QUORBET_BRIDGE_VERSION, QUORBET_OPEN | QUORBET_LONG_TEXT, 0, 0x05},
         "record tag"},
        {"truncated length", {QUORBET_BRIDGE_VERSION, QUORBET_IDENT | QUORBET_LONG_TEXT, 5, 0},
         "identifier"},
        {"text longer than buffer", {QUORBET_BRIDGE_VERSION, QUORBET_LITERAL, 9, 'x'}, "literal"},
        {"long text longer than buffer", {QUORBET_BRIDGE_VERSION, QUORBET_LITERAL | QUORBET_LONG_TEXT, 9, 0, 0, 0, 'x'},
         "literal"},
        {"empty identifier", {QUORBET_BRIDGE_VERSION, QUORBET_IDENT, 0}, "identifier"},
        {"letter as punct", {QUORBET_BRIDGE_VERSION, QUORBET_PUNCT, 'a'}, "punct"},
        {"NUL as punct", {QUORBET_BRIDGE_VERSION, QUORBET_PUNCT, 0}, "punct"},
        {"bad delimiter", {QUORBET_BRIDGE_VERSION, QUORBET_OPEN, 4}, "group"},
        {"unmatched close", {QUORBET_BRIDGE_VERSION, QUORBET_CLOSE}, "unmatched close"},
        {"unclosed group", {QUORBET_BRIDGE_VERSION, QUORBET_OPEN, 0}, "unclosed group"},
        {"copy in input", {QUORBET_BRIDGE_VERSION, QUORBET_COPY, 1, 0, 0, 0}, "record tag"},
        {"punct run in input", {QUORBET_BRIDGE_VERSION, QUORBET_PUNCTS, 2, ':', ':'}, "record tag"},
    };
    for (const auto& c : cases) {
        // In the first row the size is 0, so the decoder has to check the size before it reads the
        // version byte.
        const DecodeResult r = decode_input(c.bytes.data(), c.bytes.size());
        const std::string want = std::string("bad bridge input: ") + c.bad;
        // Only the start of the message is compared, since more detail may follow, such as the
        // number of the tag.
        EXPECT_EQ(std::string(r.error.c_str()).substr(0, want.size()), want) << c.what;
        // Tokens decoded before the fault must not be handed out: the unclosed group has already
        // read a valid open record when it fails.
        EXPECT_TRUE(r.tokens.empty()) << c.what;
    }
}

TEST(Bridge, DeepNestingDecodesWithoutRecursion) {
    In in;
    // Deep enough that one stack frame per level would be likely to overflow the stack, so open
    // groups must be tracked on the heap.
    constexpr int kDepth = 200000;
    for (int i = 0; i < kDepth; ++i) in.open(Delimiter::Parenthesis);
    for (int i = 0; i < kDepth; ++i) in.close();
    const DecodeResult r = decode_input(in.b.data(), in.b.size());
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.tokens.max_depth(), static_cast<std::size_t>(kDepth));
}

// Byte equality also fixes the choices of the encoder. The 256-character literal must come back
// with the four-byte length, and shorter texts with the one-byte length.
TEST(Bridge, InputRoundTripsThroughEncodeInput) {
    const In in = In().punct('#', false).open(Delimiter::Bracket).ident("doc").punct('=', false)
                      .literal("r\" x\"").close().ident("r#a").open(Delimiter::Brace).close()
                      .literal(std::string(256, '1'));
    const DecodeResult r = decode_input(in.b.data(), in.b.size());
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(encode_input(r.tokens), in.b);
}

TEST(Bridge, OutputCopiesInputLeavesAndSpansNewTokens) {
    const In in = In().ident("S").literal("5");
    // Decoded leaves keep their origin and so become copy records with ids 1 and 2. The tokens
    // pushed below have none and are written out in full.
    TokenStream out = decode_input(in.b.data(), in.b.size()).tokens;  // two copies
    out.push_punct('!', Spacing::Alone, Span{2});                      // new, at input 2
    out.open(Delimiter::Brace, Span{});                                // new, call site
    out.close();
    // The span id follows the text, lowest byte first: 0x80000102 becomes 02 01 00 80.
    out.push_ident("x", Span{0x80000102u});                          // new, placed
    // Joint puncts with the same span are gathered into one record with a count, and the joint
    // mark moves from the tag to each character. The run ends at the first punct that is not
    // joint, so :: and => stay separate records and the final ; is a plain punct.
    out.push_punct(':', Spacing::Joint, Span{});                       // a run at the call site
    out.push_punct(':', Spacing::Alone, Span{});
    out.push_punct('=', Spacing::Joint, Span{2});                      // a run at input 2
    out.push_punct('>', Spacing::Alone, Span{2});
    out.push_punct(';', Spacing::Alone, Span{});                       // alone again
    // A default span means the call site and is left out, so only the records flagged with
    // QUORBET_SPAN_FOLLOWS end in four more bytes.
    const Bytes expected = {QUORBET_BRIDGE_VERSION,
                            QUORBET_COPY, 1, 0, 0, 0,
                            QUORBET_COPY, 2, 0, 0, 0,
                            QUORBET_PUNCT | QUORBET_SPAN_FOLLOWS, '!', 2, 0, 0, 0,
                            QUORBET_OPEN, 1,
                            QUORBET_CLOSE,
                            QUORBET_IDENT | QUORBET_SPAN_FOLLOWS, 1, 'x', 2, 1, 0, 0x80,
                            QUORBET_PUNCTS, 2, ':' | QUORBET_PUNCTS_JOINT, ':',
                            QUORBET_PUNCTS | QUORBET_SPAN_FOLLOWS, 2, '=' | QUORBET_PUNCTS_JOINT, '>', 2, 0, 0, 0,
                            QUORBET_PUNCT, ';'};
    EXPECT_EQ(encode_output(out), expected);
}

// The C ABI, as the shim calls it.
struct Call {
    std::int32_t status;
    Bytes out;
};

Call call(std::uint32_t derive, const Bytes& in) {
    // Starts out empty, so that if nothing is written the copy below is an empty range.
    quorbet_buffer buf{nullptr, 0};
    const std::int32_t status = quorbet_expand(derive, in.data(), in.size(), &buf);
    // The bytes must be copied before quorbet_free, because the buffer belongs to the library and
    // its pointer is dead afterwards. This path is the same for success and failure, as an
    // abandoned call returns its message in the same buffer.
    Call c{status, Bytes(buf.ptr, buf.ptr + buf.len)};
    quorbet_free(buf);
    return c;
}

std::string text(const Bytes& b) { return std::string(b.begin(), b.end()); }

TEST(Abi, BadCallsAreAbandonedWithAMessage) {
    EXPECT_EQ(call(0, In().b).status, QUORBET_ABANDONED);
    EXPECT_EQ(text(call(99, In().b).out), "quorbet internal error: unknown derive 99");
    // The derive is valid here, so the call gets as far as decoding. The decoder's own message
    // then appears behind the common prefix, with 0x47 printed in decimal as 71.
    const Call garbage = call(QUORBET_FROM_META, {QUORBET_BRIDGE_VERSION, 0x47});
    EXPECT_EQ(garbage.status, QUORBET_ABANDONED);
    EXPECT_EQ(text(garbage.out), "quorbet internal error: bad bridge input: record tag 71");
}

TEST(Abi, ValidStructExpandsToAnImpl) {
    const Call c = call(QUORBET_FROM_META, In().ident("struct").ident("S").punct(';', false).b);
    EXPECT_EQ(c.status, QUORBET_OK);
    // Checked first because out[0] is read next; more than one byte means that something follows
    // the version.
    ASSERT_GT(c.out.size(), 1u);
    EXPECT_EQ(c.out[0], QUORBET_BRIDGE_VERSION);
    // Identifier text is stored unchanged in its record, so the word can be searched for in the
    // raw bytes without decoding them.
    EXPECT_NE(text(c.out).find("impl"), std::string::npos);
}

}  // namespace
}  // namespace quorbet::bridge
