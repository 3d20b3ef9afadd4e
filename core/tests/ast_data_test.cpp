// The body model: empty bodies from parsed items, shape queries, and the mappings
// that keep order, style and span.
#include <gtest/gtest.h>

#include <string>

#include "ast/data.hpp"
#include "syntax/derive_input.hpp"
#include "base/vec.hpp"

#include "type_test_support.hpp"

namespace quorbet::ast {
namespace {

using Body = Data<std::string, int>;

// Checks the body model in two ways. Some tests parse a Rust item from text and build an empty
// body from it, to see which shape is kept; others build fields and bodies by hand and run the
// shape queries, mappings and reference views on them. Strings stand for enum variants and ints
// for struct fields, so a result shows which alternative it came from.
syntax::InputNode parse(const char* text) {
    syntax::ParseInputResult input = syntax::parse_derive_input(syntax::type_testing::lexed(text));
    // A parse error is reported with the item's text but does not stop the test, as an ASSERT
    // macro cannot be used in a function that returns a value.
    EXPECT_TRUE(input.errors.empty()) << text;
    // The node is a member of a local, which a return statement would copy without the explicit
    // move.
    return std::move(input.node);
}

TEST(AstData, EmptyBodiesTakeTheShapeButNotTheEntries) {
    struct Case {
        const char* item;
        bool is_enum;
        Style style;  // for a struct
    };
    const quorbet::Vec<Case> cases = {
        {"struct S;", false, Style::Unit},
        {"struct S();", false, Style::Tuple},
        {"struct S(u8);", false, Style::Tuple},
        {"struct S(u8, u16);", false, Style::Tuple},
        {"struct S {}", false, Style::Struct},
        {"struct S { a: u8, b: u16 }", false, Style::Struct},
        {"enum E { A, B(u8), C { c: u8 } }", true, Style::Unit},
        {"enum E {}", true, Style::Unit},
    };
    for (const Case& c : cases) {
        error::Result<Body> body = Body::try_empty_from(parse(c.item).data);
        // Must stop the test on failure, since the lines below read the body's value.
        ASSERT_TRUE(body.ok()) << c.item;
        EXPECT_EQ(body.value().is_enum(), c.is_enum) << c.item;
        if (c.is_enum) {
            // The list is empty even for the enum with three variants: the variants of the input
            // are not carried over.
            EXPECT_TRUE(body.value().as_enum()->empty()) << c.item;
            // The style column means nothing for an enum row, and there are no struct fields to
            // read.
            continue;
        }
        const Fields<int>& fields = *body.value().as_struct();
        EXPECT_EQ(fields.style, c.style) << c.item;
        EXPECT_TRUE(fields.is_empty()) << c.item;
        // Holds for `struct S(u8);` too: the style is Tuple, but a newtype needs one entry and the
        // body has none yet.
        EXPECT_FALSE(fields.is_newtype()) << c.item;
        EXPECT_FALSE(fields.span.has_value()) << c.item;
    }
}

TEST(AstData, AUnionIsRejectedWithoutASpan) {
    const error::Result<Body> body = Body::try_empty_from(parse("union U { a: u8, b: f32 }").data);
    ASSERT_FALSE(body.ok());
    // The exact text is compared, so rewording the message breaks this test.
    EXPECT_EQ(body.error().to_string(), "Unions are not supported");
    EXPECT_FALSE(body.error().has_span());
    EXPECT_TRUE(body.error().locations().empty());
}

TEST(AstStyle, ComesFromTheFieldListAndAnswersItsQueries) {
    EXPECT_EQ(style_of(parse("struct S;").data.fields), Style::Unit);
    EXPECT_EQ(style_of(parse("struct S(u8);").data.fields), Style::Tuple);
    EXPECT_EQ(style_of(parse("struct S { a: u8 }").data.fields),
              Style::Struct);
    EXPECT_TRUE(is_unit(Style::Unit));
    EXPECT_FALSE(is_unit(Style::Tuple));
    EXPECT_TRUE(is_struct(Style::Struct));
    EXPECT_FALSE(is_struct(Style::Unit));
}

TEST(AstFields, ShapeQueriesFollowStyleAndEntryCount) {
    struct Case {
        Style style;
        std::size_t entries;
        bool newtype, unit, is_struct, empty;
    };
    // The near misses matter most here: an empty tuple is not a unit, and a single named field is
    // not a newtype.
    const quorbet::Vec<Case> cases = {
        {Style::Tuple, 0, false, false, false, true},
        {Style::Tuple, 1, true, false, false, false},
        {Style::Tuple, 2, false, false, false, false},
        {Style::Struct, 1, false, false, true, false},
        {Style::Struct, 0, false, false, true, true},
        {Style::Unit, 0, false, true, false, true},
    };
    for (const Case& c : cases) {
        // Parentheses ask for `entries` copies of 7; only their number matters to the queries, not
        // the value.
        const Fields<int> fields(c.style, quorbet::Vec<int>(c.entries, 7));
        const std::string what = std::to_string(static_cast<int>(c.style)) + "/" + std::to_string(c.entries);
        EXPECT_EQ(fields.is_newtype(), c.newtype) << what;
        EXPECT_EQ(fields.is_unit(), c.unit) << what;
        EXPECT_EQ(fields.is_struct(), c.is_struct) << what;
        EXPECT_EQ(fields.is_empty(), c.empty) << what;
        EXPECT_EQ(fields.len(), c.entries) << what;
        EXPECT_FALSE(fields.span.has_value()) << what;
    }
}

TEST(AstFields, ANewtypeOnceOptionParsingAddsTheOneEntry) {
    // Starts as a Tuple without entries, although the parsed struct has one field.
    Body body = Body::try_empty_from(parse("struct S(u8);").data).take_value();
    Fields<int>& fields = *body.as_struct();
    EXPECT_FALSE(fields.is_newtype());
    fields.fields.push_back(1);
    // The answer follows the current entry count: false at 0, true at 1, false again at 2.
    EXPECT_TRUE(fields.is_newtype());
    fields.fields.push_back(2);
    EXPECT_FALSE(fields.is_newtype());
}

TEST(AstFields, MapAndAsRefKeepOrderStyleAndSpan) {
    Fields<int> fields(Style::Tuple, {3, 1, 2});
    fields.span = syntax::SpanRange{syntax::Span{4}, syntax::Span{9}};

    // The pointers refer to the entries of `fields`, so they are compared before `fields` is moved
    // into the mapping below.
    const Fields<const int*> refs = fields.as_ref();
    ASSERT_EQ(refs.len(), 3u);
    // Compares addresses rather than values, so pointers to copies of the entries would fail.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(refs.fields[i], &fields.fields[i]);
    EXPECT_EQ(refs.style, Style::Tuple);
    EXPECT_EQ(refs.span, fields.span);

    quorbet::Vec<int> seen;
    const Fields<std::string> mapped = std::move(fields).map([&](int v) {
        // Records the order of the calls apart from the results, so a repeated or reordered call
        // shows even if the output looks right.
        seen.push_back(v);
        return std::to_string(v * 10);
    });
    EXPECT_EQ(seen, (quorbet::Vec<int>{3, 1, 2})) << "each entry once, in order";
    EXPECT_EQ(mapped.fields, (quorbet::Vec<std::string>{"30", "10", "20"}));
    EXPECT_EQ(mapped.style, Style::Tuple);
    // The span is written out again because `fields` has been moved from by now.
    EXPECT_EQ(mapped.span, (syntax::SpanRange{syntax::Span{4}, syntax::Span{9}}));
}

TEST(AstData, MappingsTouchOnlyTheirOwnAlternative) {
    // Shared by all four mappings below; the totals 2 and 4 show that a mapping for the other
    // alternative never ran its function.
    int calls = 0;
    const auto count = [&calls](auto v) {
        ++calls;
        return v;
    };

    Body en = Body::make_enum({"a", "b"});
    // A field mapping on an enum: the entry type changes from int to double, yet the function is
    // not called and the variants pass through.
    const Data<std::string, double> en2 = std::move(en).map_struct_fields([&](int v) { return count(v) * 1.5; });
    ASSERT_TRUE(en2.is_enum());
    EXPECT_EQ(*en2.as_enum(), (quorbet::Vec<std::string>{"a", "b"}));

    // Maps a temporary copy, as `en2` is const. Both names have length 1, hence {1, 1}.
    const Data<std::size_t, double> en3 =
        Data<std::string, double>(en2).map_enum_variants([&](const std::string& s) { return count(s).size(); });
    EXPECT_EQ(*en3.as_enum(), (quorbet::Vec<std::size_t>{1, 1}));
    // Two calls, one for each variant; the field mapping before it added none.
    EXPECT_EQ(calls, 2);

    Fields<int> fields(Style::Struct, {1, 2});
    fields.span = syntax::SpanRange::of(syntax::Span{3});
    // Passed without a move because its span is compared with the result further down.
    Body st = Body::make_struct(fields);
    // The reverse case: a variant mapping on a struct changes the variant type to char but leaves
    // entries and span alone.
    const Data<char, int> st2 = std::move(st).map_enum_variants([&](const std::string&) { return count('x'); });
    ASSERT_TRUE(st2.is_struct());
    EXPECT_EQ(st2.as_struct()->fields, (quorbet::Vec<int>{1, 2}));
    EXPECT_EQ(st2.as_struct()->span, fields.span);

    const Data<char, std::string> st3 =
        Data<char, int>(st2).map_struct_fields([&](int v) { return std::to_string(count(v)); });
    EXPECT_EQ(st3.as_struct()->fields, (quorbet::Vec<std::string>{"1", "2"}));
    EXPECT_EQ(st3.as_struct()->style, Style::Struct);
    // The two from the enum plus one for each of the two fields.
    EXPECT_EQ(calls, 4);
}

TEST(AstData, AsRefPointsAtTheEntries) {
    // The bodies are named locals because the views hold pointers into them and must not outlive
    // them.
    const Body en = Body::make_enum({"a", "b"});
    const Data<const std::string*, const int*> en_ref = en.as_ref();
    ASSERT_EQ(en_ref.as_enum()->size(), 2u);
    // Equal text would not be enough: the view has to hold the address of the variant inside `en`.
    EXPECT_EQ((*en_ref.as_enum())[1], &(*en.as_enum())[1]);

    const Body st = Body::make_struct(Fields<int>(Style::Tuple, {5}));
    const Data<const std::string*, const int*> st_ref = st.as_ref();
    ASSERT_TRUE(st_ref.is_struct());
    // The view keeps style and entry count, so one Tuple entry still answers as a newtype.
    EXPECT_TRUE(st_ref.as_struct()->is_newtype());
    EXPECT_EQ(st_ref.as_struct()->fields[0], &st.as_struct()->fields[0]);
}

}  // namespace
}  // namespace quorbet::ast
