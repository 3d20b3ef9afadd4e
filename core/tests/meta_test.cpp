// Meta items from attribute arguments: the word, list and name-value forms, what
// counts as a literal, what does not parse, spans, printing, and deep nesting.
#include <gtest/gtest.h>

#include <string>

#include "item_test_support.hpp"
#include "syntax/meta.hpp"
#include "base/vec.hpp"

namespace quorbet::syntax {
namespace {

using item_testing::exactly_equal;
using item_testing::lex_marked;
using item_testing::outer_attrs;
using item_testing::text_of;

// Adds the kind to the text, so that a literal read with the right text but the wrong kind fails
// the comparison.
std::string lit_shape(const LitNode& lit) { return to_std(lit.text) + ":" + to_std(lit_kind_name(lit.kind)); }

// Declared ahead because the two overloads call each other: an element may hold a meta item, and a
// list holds elements.
std::string shape(const MetaNode& meta);

// An element holds either a meta item or a literal, so when `meta()` is null, `lit()` is the one
// to read.
std::string shape(const NestedNode& nested) {
    const std::string inner = nested.meta() ? shape(*nested.meta()) : lit_shape(*nested.lit());
    return nested.group ? "<" + inner + ">" : inner;
}

// `path`, `path = lit:kind`, `path(a, b)`; a trailing `,` is shown; <...> marks an
// element inside an invisible group.
std::string shape(const MetaNode& meta) {
    // The name-value and list forms are tried first; an item that is neither is a plain word and
    // consists of its path.
    if (const MetaNameValue* nv = meta.as_name_value()) return text_of(nv->path()) + " = " + lit_shape(nv->lit);
    const MetaList* list = meta.as_list();
    if (list == nullptr) return text_of(meta.path());
    std::string out = text_of(list->path()) + "(";
    for (std::size_t i = 0; i < list->nested.size(); ++i) {
        if (i > 0) out += ", ";
        out += shape(list->nested.items[i]);
    }
    return out + (list->nested.trailing() ? ",)" : ")");
}

// The tokens and the attribute are kept next to the result because the printing test compares the
// printed item with a slice of those tokens, and needs to know whether the attribute has an
// invisible group.
struct Parsed {
    TokenStream tokens;
    AttributeNode attr;
    MetaResult meta;
};

Parsed parse(const std::string& src) {
    Parsed p;
    p.tokens = lex_marked(src);
    Cursor cursor(p.tokens);
    quorbet::Vec<AttributeNode> attrs = outer_attrs(cursor);
    // An ASSERT would need a function returning void, so the count is checked with EXPECT and the
    // empty case returns early.
    EXPECT_EQ(attrs.size(), 1u) << src;
    if (attrs.empty()) return p;
    p.attr = std::move(attrs[0]);
    // Reads the attribute from its new place, since the element of `attrs` has just been moved
    // from.
    p.meta = parse_meta_from_attribute(p.attr);
    return p;
}

TEST(Meta, WordListAndNameValueForms) {
    // `⟦` and `⟧` mark an invisible group. One around a whole element is recorded on the element
    // and shown as `<...>`. One around a value, around a path that is followed by more, or around
    // all the arguments does not show in the shape: `⟦c⟧(d)` reads as `c(d)`, but a lone `⟦e⟧` as
    // `<e>`.
    const struct {
        const char* src;
        const char* shape;
    } cases[] = {
        {"#[quorbet]", "quorbet"},
        {"#[quorbet = \"x\"]", "quorbet = \"x\":string"},
        {"#[quorbet = -3]", "quorbet = -3:int"},
        {"#[quorbet()]", "quorbet()"},
        {"#[quorbet(a)]", "quorbet(a)"},
        {"#[quorbet(a,)]", "quorbet(a,)"},
        {"#[a::b(c::d, ::e)]", "a::b(c::d, ::e)"},
        {"#[quorbet(rename = \"a\", skip, default)]", "quorbet(rename = \"a\":string, skip, default)"},
        {"#[quorbet(a(b(c), d = 1), e())]", "quorbet(a(b(c), d = 1:int), e())"},
        // Literals as elements and as values: every kind, `true`/`false`, negatives.
        {"#[q(\"s\", b\"b\", b'c', 'c', 1u8, 1.5, true, r#\"raw\"#)]",
         "q(\"s\":string, b\"b\":byte string, b'c':byte, 'c':char, 1u8:int, 1.5:float, true:bool, "
         "r#\"raw\"#:string)"},
        {"#[q(-1, -1.5, - 2, -1e3f32)]", "q(-1:int, -1.5:float, -2:int, -1e3f32:float)"},
        {"#[q(a = -1, b = -1.5, c = true, d = false, e = 'x')]",
         "q(a = -1:int, b = -1.5:float, c = true:bool, d = false:bool, e = 'x':char)"},
        // `true`/`false` followed by `=` are keys, as any word is.
        {"#[q(true = 1, false)]", "q(true = 1:int, false:bool)"},
        // Keywords and raw identifiers are fine in meta paths.
        {"#[q(crate = \"x\", type, self::a, r#type = 1)]", "q(crate = \"x\":string, type, self::a, r#type = 1:int)"},
        // Invisible groups from `$l:literal` and `$m:meta` fragments.
        {"#[q(a = ⟦\"x\"⟧, ⟦-1⟧, ⟦b = 2⟧, ⟦c(d)⟧)]", "q(a = \"x\":string, <-1:int>, <b = 2:int>, <c(d)>)"},
        {"#[⟦q(a)⟧]", "q(a)"},
        // A `$p:path` fragment as the key.
        {"#[q(⟦a::b⟧ = 1, ⟦c⟧(d), ⟦e⟧)]", "q(a::b = 1:int, c(d), <e>)"},
        {"#[q = ⟦-1⟧]", "q = -1:int"},
    };
    for (const auto& c : cases) {
        const Parsed p = parse(c.src);
        ASSERT_TRUE(p.meta.meta.has_value()) << c.src << ": " << p.meta.error->message;
        // A result holds a meta item or an error, not both; the failing cases below check the
        // opposite side.
        EXPECT_FALSE(p.meta.error.has_value());
        EXPECT_EQ(shape(*p.meta.meta), c.shape) << c.src;
    }
}

TEST(Meta, ArgumentsThatAreNotOneMetaItemFailAtTheOffendingToken) {
    // Ids count tokens from 1, and a closing delimiter shares the id of its opening one. In
    // `#[q(rename = foo)]` the tokens are `#` 1, `[` 2, `q` 3, `(` 4, `rename` 5, `=` 6 and `foo`
    // 7, so the error is at 7. When a group ends too early the error is placed on that group: 4
    // for `#[q(a = )]`, and 6, the inner parenthesis, for `#[q(a(b = ))]`. An invisible group
    // takes an id as well, which puts the `b` of `⟦b⟧` at 8. A minus without a number after it is
    // itself the offending token.
    const struct {
        const char* src;
        const char* message;
        std::uint32_t first;  // token ids
        std::uint32_t last;
    } cases[] = {
        // A value must be a literal.
        {"#[q(rename = foo)]", "expected literal", 7, 7},
        {"#[q = foo]", "expected literal", 5, 5},
        {"#[q(a = b::c)]", "expected literal", 7, 7},
        {"#[q(a = -b)]", "expected literal", 7, 7},
        {"#[q(a = -\"x\")]", "expected literal", 7, 7},
        {"#[q(a = (1))]", "expected literal", 7, 7},
        {"#[q(a = )]", "unexpected end of input, expected literal", 4, 4},
        {"#[q(a = ⟦b⟧)]", "expected literal", 8, 8},
        // A name-value holds exactly one literal.
        {"#[q = 1 + 2]", "unexpected token", 6, 6},
        {"#[q(a = 1 2)]", "expected `,`", 8, 8},
        // Lists are parenthesised.
        {"#[q[a]]", "expected parentheses", 4, 4},
        {"#[q{a}]", "expected parentheses", 4, 4},
        {"#[q(a[b])]", "expected `::`, parentheses, `=`, or `,`", 6, 6},
        // Elements are meta items or literals, separated by single commas.
        {"#[q(a b)]", "expected `::`, parentheses, `=`, or `,`", 6, 6},
        {"#[q(,)]", "expected identifier or literal", 5, 5},
        {"#[q(a,,)]", "expected identifier or literal", 7, 7},
        {"#[q(-)]", "expected identifier or literal", 5, 5},
        {"#[q(#[a])]", "expected identifier or literal", 5, 5},
        {"#[q(\"x\" = 1)]", "expected `,`", 6, 6},
        // Meta paths have no generic arguments and no trailing `::`.
        {"#[q(a::<T>)]", "expected identifier", 8, 8},
        {"#[q(a::)]", "unexpected end of input, expected identifier", 4, 4},
        {"#[q(a(b = ))]", "unexpected end of input, expected literal", 6, 6},
    };
    for (const auto& c : cases) {
        const Parsed p = parse(c.src);
        ASSERT_TRUE(p.meta.error.has_value()) << c.src << " parsed as " << shape(*p.meta.meta);
        EXPECT_FALSE(p.meta.meta.has_value());
        EXPECT_EQ(p.meta.error->message, c.message) << c.src;
        EXPECT_EQ(p.meta.error->span, (SpanRange{Span{c.first}, Span{c.last}})) << c.src;
    }
}

TEST(Meta, SpansRunFromThePathToTheLastToken) {
    // #1 [2 q3 (4 a5 :6 :7 b8 =9 "x"10 ,11 c12 (13 d14 ,15 -16 1u8 17 ,18 ⟦19 e20
    const Parsed p = parse("#[q(a::b = \"x\", c(d), -1u8, ⟦e⟧)]");
    ASSERT_TRUE(p.meta.meta);
    const MetaNode& meta = *p.meta.meta;
    // The last token of the list is its closing parenthesis, which has the span of the opening
    // one. The range therefore ends at 4, although the tokens inside go up to 20.
    EXPECT_EQ(meta.span_range(), (SpanRange{Span{3}, Span{4}}));
    const auto& items = meta.as_list()->nested.items;
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].span_range(), (SpanRange{Span{5}, Span{10}}));
    // Without an invisible group, the element and the meta item in it cover the same range.
    EXPECT_EQ(items[0].meta()->span_range(), (SpanRange{Span{5}, Span{10}}));
    EXPECT_EQ(items[1].span_range(), (SpanRange{Span{12}, Span{13}}));
    EXPECT_EQ(items[2].span_range(), (SpanRange{Span{16}, Span{17}}));
    // The invisible group has id 19, but the range covers just the `e` inside it.
    EXPECT_EQ(items[3].span_range(), (SpanRange{Span{20}, Span{20}}));

    const Parsed word = parse("#[a::b]");
    EXPECT_EQ(word.meta.meta->span_range(), (SpanRange{Span{3}, Span{6}}));
    // The minus is token 5 and the number 6; the range has to reach the number.
    const Parsed nv = parse("#[a = -5]");
    EXPECT_EQ(nv.meta.meta->span_range(), (SpanRange{Span{3}, Span{6}}));
}

TEST(Meta, PrintingReproducesTheArgumentsExactly) {
    // The sources include trailing commas, a minus set apart from its number and invisible groups
    // at each level, since these are the details a parsed item could easily lose on the way back
    // to tokens.
    const char* sources[] = {
        "#[quorbet]",
        "#[quorbet = \"x\"]",
        "#[q(a, b = -1, c(d, \"e\",), ::f::g, true = 2,)]",
        "#[q(a = ⟦\"x\"⟧, ⟦-1⟧, ⟦b = 2⟧, ⟦c(d)⟧)]",
        "#[⟦q(a = - 1)⟧]",
        "#[q(⟦a::b⟧ = 1, ⟦c⟧(d))]",
        "#[⟦q⟧(a = 1)]",
    };
    for (const char* src : sources) {
        const Parsed p = parse(src);
        ASSERT_TRUE(p.meta.meta) << src;
        TokenStream printed;
        to_tokens(*p.meta.meta, printed);
        // The meta item is everything inside the brackets (and their invisible group).
        const std::size_t begin = p.attr.group ? 3 : 2;
        const std::size_t end = p.tokens.size() - (p.attr.group ? 2 : 1);
        EXPECT_TRUE(exactly_equal(printed, item_testing::slice(p.tokens, begin, end))) << src;
    }
}

// The debug text leaves out invisible groups and literal kinds, and works for a single element as
// well as for the whole item.
TEST(Meta, DebugStringsShowTheItemAsWritten) {
    const Parsed word = parse("#[quorbet]");
    EXPECT_EQ(word.meta.meta->debug_string(), "quorbet");
    const Parsed nv = parse("#[quorbet = ⟦\"x\"⟧]");
    EXPECT_EQ(nv.meta.meta->debug_string(), "quorbet = \"x\"");
    const Parsed list = parse("#[quorbet(skip, \"x\", a(b = -1))]");
    const auto& items = list.meta.meta->as_list()->nested.items;
    EXPECT_EQ(items[1].debug_string(), "\"x\"");
    EXPECT_EQ(items[2].debug_string(), "a(b = -1)");
    EXPECT_EQ(list.meta.meta->debug_string(), "quorbet(skip, \"x\", a(b = -1))");
}

TEST(Meta, DeepNestingIsAnErrorNotACrash) {
    // One depth under the limit and two over it. The largest shows that the parser stops at the
    // limit instead of recursing through the whole input.
    for (std::size_t depth : {std::size_t{200}, std::size_t{300}, std::size_t{5000}}) {
        std::string src = "#[q";
        // Each round opens one more list named `a`; a depth of 2 would give `#[q(a(a))]`.
        for (std::size_t i = 0; i < depth; ++i) src += "(a";
        for (std::size_t i = 0; i < depth; ++i) src += ')';
        src += ']';
        const Parsed p = parse(src);
        // Under the limit the item must still parse, so the limit can't be met by refusing nested
        // lists too early.
        if (depth < kMaxParseDepth) {
            EXPECT_TRUE(p.meta.meta) << depth;
            continue;
        }
        ASSERT_TRUE(p.meta.error) << depth;
        // The number is spelled out in the expected text, so it does not follow a change of
        // `kMaxParseDepth` the way the branch above does.
        EXPECT_EQ(p.meta.error->message, "quorbet: syntax nested more than 256 levels deep is not supported");
    }
}

}  // namespace
}  // namespace quorbet::syntax
