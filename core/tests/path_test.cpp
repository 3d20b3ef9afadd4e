// Tests of paths: the single-identifier test, equality, spans, mod-style paths, and
// the places where printing follows syn rather than the written order.
#include <gtest/gtest.h>

#include <string>

#include "syntax/lexer.hpp"
#include "syntax/node.hpp"
#include "syntax/path.hpp"
#include "syntax/ty.hpp"
#include "base/vec.hpp"

#include "type_test_support.hpp"

namespace {

using namespace quorbet::syntax;
using namespace quorbet::syntax::type_testing;

// Callers may pass a temporary stream and use the node afterwards, so PathNode must not refer back
// to the tokens it was parsed from. The end check catches a parse that stops early; it has to be
// an EXPECT, because ASSERT macros return void and would not compile in a function with a result.
PathNode path_of(const TokenStream& tokens) {
    Cursor c(tokens);
    PathNode p = parse_path(c);
    EXPECT_TRUE(c.at_end());
    return p;
}

std::string printed(const PathNode& p) {
    TokenStream out;
    to_tokens(p, out);
    return to_std(out.to_string());
}

TEST(PathIdent, SingleIdentifierTest) {
    const TokenStream a = lexed("quorbet");
    const PathNode p = path_of(a);
    EXPECT_TRUE(p.is_ident());
    EXPECT_TRUE(p.is_ident("quorbet"));
    EXPECT_FALSE(p.is_ident("other"));
    // ASSERT rather than EXPECT, since the next line dereferences the pointer.
    ASSERT_NE(p.get_ident(), nullptr);
    EXPECT_EQ(p.get_ident()->text(), "quorbet");
    // Each source breaks one condition: a leading `::`, a second segment, angle-bracket arguments,
    // and parenthesized arguments, which count even when empty.
    for (const char* not_ident : {"::quorbet", "a::quorbet", "quorbet<T>", "Fn()"}) {
        const TokenStream t = lexed(not_ident);
        const PathNode q = path_of(t);
        EXPECT_FALSE(q.is_ident()) << not_ident;
        EXPECT_EQ(q.get_ident(), nullptr) << not_ident;
    }
    const PathNode raw = path_of(lexed("r#quorbet"));
    EXPECT_TRUE(raw.is_ident());
    EXPECT_FALSE(raw.is_ident("quorbet"));  // a raw identifier is not the keyword-like name
}

TEST(PathEquality, ComparesStructureNotSpansOrSpacing) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    // `>>` and `> >` compare equal because spacing is ignored, but the `::` in `Vec::<u8>` is part
    // of the structure and makes it differ from `Vec<u8>`. A leading `::`, a missing return type
    // and the `r#` prefix count as differences too.
    for (const Case& k : quorbet::Vec<Case>{{"a::b", "a::b", true},
                                           {"Vec<Vec<u8>>", "Vec<Vec<u8> >", true},
                                           {"a::b", "::a::b", false},
                                           {"a::b", "a::c", false},
                                           {"a::b", "a", false},
                                           {"Vec<u8>", "Vec<u16>", false},
                                           {"Vec<u8>", "Vec", false},
                                           {"Vec<u8>", "Vec::<u8>", false},
                                           {"Fn(u8) -> u8", "Fn(u8) -> u8", true},
                                           {"Fn(u8)", "Fn(u8) -> u8", false},
                                           {"r#a", "a", false}}) {
        // Different span ids on each side: lexed with and without positions.
        const PathNode a = path_of(lexed(k.a, true));
        const PathNode b = path_of(lexed(k.b, false));
        EXPECT_EQ(a == b, k.equal) << k.a << " vs " << k.b;
        EXPECT_EQ(a != b, !k.equal) << k.a << " vs " << k.b;
    }
}

// Token k sits at span k, and each `:` is a token of its own, so `::a::b` ends at 6. A
// parenthesized group has one span for both delimiters: in `Fn(u8)` the `(` takes 2 and `u8` takes
// 3, yet the path ends at 2 because `)` shares the span of `(`. With `-> Vec<T>` added, the tokens
// after the group take 4 to 9.
TEST(PathSpans, FirstAndLastToken) {
    struct Case {
        const char* source;
        std::uint32_t first;
        std::uint32_t last;
    };
    for (const Case& k : quorbet::Vec<Case>{{"a", 1, 1},
                                           {"::a::b", 1, 6},
                                           {"a::B<T>", 1, 7},
                                           {"Fn(u8)", 1, 2},
                                           {"Fn(u8) -> Vec<T>", 1, 9}}) {
        EXPECT_EQ(path_of(lexed(k.source)).span_range(), (SpanRange{Span{k.first}, Span{k.last}})) << k.source;
    }
    // A path without tokens has no first or last span to report and falls back to the call site.
    EXPECT_EQ(PathNode{}.span_range(), SpanRange::call_site());
}

TEST(PathPrinting, RoundTripsExactly) {
    // The sources include details that are easy to lose when printing: the comma after `u16`, the
    // `::` before `<u8>`, and the braces around a const expression.
    for (const char* source : {"a::b::c", "::std::Vec<'a, T>", "Foo::<u8>::bar", "Fn(u8, u16,) -> u8",
                               "Tr<Item = Vec<u8>, N = 3, X: Clone + 'a>", "a<{ 1 + 2 }, true, \"s\">"}) {
        const TokenStream input = lexed(source);
        TokenStream out;
        to_tokens(path_of(input), out);
        EXPECT_EQ(out, input) << source << " printed " << out.to_string();
    }
}

// syn prints lifetimes before the other arguments; a lifetime written last moves to the
// front and leaves a made `,` behind.
TEST(PathPrinting, LifetimesFirstAsSynPrintsThem) {
    const TokenStream input = lexed("Foo<T, 'a>");
    TokenStream out;
    to_tokens(path_of(input), out);
    // The comma written after `T` stays with `T` and so becomes a trailing one; the comma after
    // `'a` is the new one. A lifetime is two tokens, `'` and its name, which puts the new comma at
    // index 4: `Foo`, `<`, `'`, `a`, `,`.
    EXPECT_EQ(out.to_string(), "Foo < 'a , T , >");
    EXPECT_EQ(out[4].span, Span::call_site());  // the added comma
}

// A negative number stays the two tokens written (syn's one literal `-1` becomes
// `-` and `1` again when proc_macro2 takes it into a token stream).
TEST(PathPrinting, NegativeConstArgumentKeepsItsTokens) {
    const TokenStream input = lexed("A< -1, -2.5, N = -3>");
    const PathNode p = path_of(input);
    EXPECT_EQ(p.segments.items[0].kind, SegmentArgs::Angle);
    // The stored arguments include both angle brackets, so only the leading `A` is not counted.
    EXPECT_EQ(p.segments.items[0].arguments.size(), input.size() - 1);
    TokenStream out;
    to_tokens(p, out);
    EXPECT_EQ(out, input);
}

TEST(ModStylePath, IdentifiersOnly) {
    // `super`, `Self` and `crate` are keywords, yet they are accepted as segments, and in the
    // middle of a path too; `fn` further down is not.
    const TokenStream input = lexed("::a::super::Self::crate::r#b");
    Cursor c(input);
    const PathNode p = parse_mod_style_path(c);
    EXPECT_TRUE(c.at_end());
    EXPECT_EQ(p.segments.size(), 5u);
    EXPECT_TRUE(p.leading_colon);
    EXPECT_EQ(printed(p), input.to_string());

    const TokenStream generic = lexed("a::b<T>");
    Cursor g(generic);
    // The parse succeeds and leaves the cursor on `<`, so a caller can read what follows the path.
    EXPECT_EQ(parse_mod_style_path(g).segments.size(), 2u);
    EXPECT_TRUE(g.peek_punct('<'));  // arguments are not part of it

    const TokenStream keyword = lexed("a::fn");
    Cursor k(keyword);
    try {
        (void)parse_mod_style_path(k);
        ADD_FAILURE();
    } catch (const ParseFailure& f) {
        EXPECT_EQ(f.error().message, "expected identifier, found keyword `fn`");
        // `a` and the two colons take spans 1 to 3, so the error sits on `fn` itself and not on
        // the start of the path.
        EXPECT_EQ(f.error().span.first, Span{4});
    }
}

TEST(PathErrors, MissingSegment) {
    // Nothing at all, a `::` with nothing after it, and a lone `::` must give the same message,
    // since in each case a segment is still due when the input ends.
    for (const char* source : {"", "a::", "::"}) {
        const TokenStream input = lexed(source);
        Cursor c(input);
        try {
            (void)parse_path(c);
            ADD_FAILURE() << source;
        } catch (const ParseFailure& f) {
            EXPECT_EQ(f.error().message, "unexpected end of input, expected identifier") << source;
        }
    }
}

TEST(Lifetimes, ParseAndPeek) {
    const TokenStream input = lexed("'static x");
    Cursor c(input);
    EXPECT_TRUE(peek_lifetime(c));
    const LifetimeNode lt = parse_lifetime(c);
    EXPECT_EQ(lt.ident.text(), "static");
    // The apostrophe and the name are separate tokens at 1 and 2; the range covers both, while
    // `ident` holds the name alone.
    EXPECT_EQ(lt.span_range(), (SpanRange{Span{1}, Span{2}}));
    EXPECT_FALSE(peek_lifetime(c));
    try {
        (void)parse_lifetime(c);
        ADD_FAILURE();
    } catch (const ParseFailure& f) {
        EXPECT_EQ(f.error().message, "expected lifetime");
    }
}

}  // namespace
