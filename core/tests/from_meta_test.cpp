// The conversion protocol beyond the shared table: overrides that replace a dispatch,
// where default and overridden operations put their spans, optional values, and the
// utility values `Flag`, `PathList` and `path_to_string`.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "error/debug_print.hpp"
#include "error/mod.hpp"
#include "error/result.hpp"
#include "from_meta.hpp"
#include "base/maybe.hpp"
#include "meta_test_support.hpp"
#include "syntax/cursor.hpp"
#include "syntax/lexer.hpp"
#include "syntax/meta.hpp"
#include "util/flag.hpp"
#include "util/path_list.hpp"
#include "util/path_to_string.hpp"
#include "base/vec.hpp"

namespace quorbet::from_meta {
namespace {

// Overrides the form operations with errors of no span of their own.
struct Unspanned {};
// Overrides `from_string` with an error that already has a span.
struct PreSpanned {};
// Overrides `from_value` alone: the literal's kind, whatever it is.
struct LitKindName {
    std::string kind;
};
// Overrides `from_meta` alone: the form's name; the other six are never reached.
struct FormName {
    std::string form;
};

// Index 99 lies far past the tokens of the short sources here, so finding it in an error proves
// the span came from the override and not from the input.
constexpr syntax::SpanRange kElsewhere{syntax::Span{99}, syntax::Span{99}};

}  // namespace

// The unnamed namespace is closed above because a specialization has to be declared in a namespace
// enclosing its primary template. It must also come before the first use of `FromMeta<Unspanned>`
// that would instantiate it.
template <>
struct FromMeta<Unspanned> : FromMetaDefaults<Unspanned> {
    static Result<Unspanned> from_word() { return Error::custom("word refused"); }
    static Result<Unspanned> from_list(const quorbet::Vec<syntax::NestedNode>&) {
        return Error::custom("list refused");
    }
    static Result<Unspanned> from_string(Str) { return Error::custom("string refused"); }
};
template <>
struct FromMeta<PreSpanned> : FromMetaDefaults<PreSpanned> {
    // The span is attached before the error leaves the override, so the caller receives an error
    // that is already placed.
    static Result<PreSpanned> from_string(Str) {
        return Error::custom("elsewhere").with_span(kElsewhere);
    }
};
template <>
struct FromMeta<LitKindName> : FromMetaDefaults<LitKindName> {
    // Succeeds for each literal kind, since it reads only the kind and not the value. Words and
    // lists don't come through here and still get the inherited behaviour.
    static Result<LitKindName> from_value(const syntax::LitNode& lit) {
        return LitKindName{to_std(syntax::lit_kind_name(lit.kind))};
    }
};
template <>
struct FromMeta<FormName> : FromMetaDefaults<FormName> {
    // A word is what remains once the list and name-value accessors have both returned null. No
    // error is possible, so each form yields a name.
    static Result<FormName> from_meta(const syntax::MetaNode& item) {
        if (item.as_list() != nullptr) return FormName{"list"};
        return FormName{item.as_name_value() != nullptr ? "name-value" : "word"};
    }
};

namespace {

using syntax::Span;
using syntax::SpanRange;

using test::meta;

// Spans count tokens from 1. In `a::b` each colon counts separately, giving a=1, `:`=2, `:`=3,
// b=4. An opening parenthesis takes a number before its contents, so in `x(1)` the group is 2.
SpanRange range(std::uint32_t first, std::uint32_t last) { return SpanRange{Span{first}, Span{last}}; }

using test::error_of;

// The expected span depends on the form. A word is covered whole (1 to 4 for `a::b`), a list runs
// from its name to its group (1 to 2), and a name-value error points at the literal alone (3), not
// at the name.
TEST(FromMetaProtocol, DefaultDispatchSpansOverridesThatGaveNoSpan) {
    const struct {
        const char* source;
        const char* message;
        SpanRange span;
    } cases[] = {
        {"a::b", "word refused", range(1, 4)},
        {"x(1)", "list refused", range(1, 2)},
        {"x = \"s\"", "string refused", range(3, 3)},
    };
    for (const auto& c : cases) {
        const Error error = error_of(from_meta::from_meta<Unspanned>(meta(c.source)));
        EXPECT_EQ(error.kind().to_string(), c.message) << c.source;
        EXPECT_EQ(error.span(), Maybe<SpanRange>(c.span)) << c.source;
    }
}

// Counterpart of the test above: the literal sits at token 3, so a dispatch that overwrote spans
// would report 3 here instead of 99.
TEST(FromMetaProtocol, ASpanGivenInsideIsKept) {
    const Error error = error_of(from_meta::from_meta<PreSpanned>(meta("x = \"s\"")));
    EXPECT_EQ(error.span(), Maybe<SpanRange>(kElsewhere));
}

TEST(FromMetaProtocol, OverridingFromValueReplacesTheLiteralDispatch) {
    // `-1` is included because the minus sign has to be read as part of the literal for the value
    // to reach `from_value` at all.
    for (const char* source : {"x = \"s\"", "x = 'c'", "x = true", "x = -1"}) {
        Result<LitKindName> result = from_meta::from_meta<LitKindName>(meta(source));
        ASSERT_TRUE(result.ok()) << source;
    }
    EXPECT_EQ(from_meta::from_meta<LitKindName>(meta("x = \"s\"")).value().kind, "string");
    EXPECT_EQ(from_meta::from_meta<LitKindName>(meta("x = 'c'")).value().kind, "char");
    // The forms keep their defaults.
    EXPECT_EQ(error_of(from_meta::from_meta<LitKindName>(meta("x"))).kind().to_string(),
              "Unexpected meta-item format `word`");
}

TEST(FromMetaProtocol, OverridingFromMetaReplacesTheFormDispatch) {
    EXPECT_EQ(from_meta::from_meta<FormName>(meta("x")).value().form, "word");
    EXPECT_EQ(from_meta::from_meta<FormName>(meta("x(a)")).value().form, "list");
    EXPECT_EQ(from_meta::from_meta<FormName>(meta("x = 1")).value().form, "name-value");
}

// A caller holding a list item that is a literal converts it with `from_value`.
TEST(FromMetaProtocol, FromValueOnAListItemLiteral) {
    const syntax::MetaNode list = meta("x(\"false\", \"on\", 3)");
    // `items` refers into `list`, so the node must stay a named local; calling `meta` inline here
    // would leave the reference dangling.
    const quorbet::Vec<syntax::NestedNode>& items = list.as_list()->nested.items;
    Result<bool> ok = from_meta::from_value<bool>(*items[0].lit());
    ASSERT_TRUE(ok.ok());
    EXPECT_FALSE(ok.value());
    // `from_value` is called directly, with no `from_meta` around it, yet the error is still
    // placed. Counting x=1, `(`=2, "false"=3, comma=4 puts "on" at 5, and the integer at 7.
    const Error unknown = error_of(from_meta::from_value<bool>(*items[1].lit()));
    EXPECT_EQ(unknown.kind().to_string(), "Unknown literal value `on`");
    EXPECT_EQ(unknown.span(), Maybe<SpanRange>(range(5, 5)));
    const Error kind = error_of(from_meta::from_value<String>(*items[2].lit()));
    EXPECT_EQ(kind.kind().to_string(), "Unexpected literal type `int`");
    EXPECT_EQ(kind.span(), Maybe<SpanRange>(range(7, 7)));
}

TEST(FromMetaOptional, PresentOnSuccessAndTheInnerErrorUnchanged) {
    // Absence is simply the default state: no conversion runs when the item is not given. Only a
    // present item goes through `from_meta`, where the bare word gives true.
    Maybe<bool> never_given;
    EXPECT_FALSE(never_given.has_value());
    Result<Maybe<bool>> given = from_meta::from_meta<Maybe<bool>>(meta("flag"));
    ASSERT_TRUE(given.ok());
    EXPECT_EQ(given.value(), Maybe<bool>(true));

    // Both conversions read the same node, so text and span can be compared directly. A failed
    // inner conversion must surface as an error and not as an empty optional.
    const syntax::MetaNode bad = meta("with = \"a b\"");
    const Error inner = error_of(from_meta::from_meta<syntax::PathNode>(bad));
    const Error outer = error_of(from_meta::from_meta<Maybe<syntax::PathNode>>(bad));
    EXPECT_EQ(outer.to_string(), inner.to_string());
    EXPECT_EQ(outer.span(), inner.span());
}

TEST(FromMetaBuiltins, PathsAndPredicatesKeepTheirStructure) {
    Result<syntax::PathNode> path = from_meta::from_meta<syntax::PathNode>(meta("with = \"a::b\""));
    ASSERT_TRUE(path.ok());
    EXPECT_EQ(path.value().segments.size(), 2u);
    EXPECT_FALSE(path.value().leading_colon);

    using Predicates = quorbet::Vec<syntax::WherePredicateNode>;
    Result<Predicates> predicates = from_meta::from_meta<Predicates>(meta("bound = \"T: Clone, U: Copy\""));
    ASSERT_TRUE(predicates.ok());
    // Stops the test on a wrong count, since the check below indexes the second element.
    ASSERT_EQ(predicates.value().size(), 2u);
    // Tokens parsed from the literal's text point at the literal.
    EXPECT_EQ(predicates.value()[1].span_range().first, Span{3});
}

}  // namespace
}  // namespace quorbet::from_meta

namespace quorbet::util {
namespace {

using from_meta::Result;
using syntax::Span;
using syntax::SpanRange;

using test::meta;

// A path with any generic arguments, read as `with = "..."` reads it.
syntax::PathNode path(const std::string& source) {
    // The source is pasted between quotes, so it must not itself contain a quote or a backslash.
    Result<syntax::PathNode> parsed = from_meta::from_meta<syntax::PathNode>(meta("with = \"" + source + "\""));
    EXPECT_TRUE(parsed.ok()) << source;
    // A function returning a value can't use `ASSERT_TRUE`, so a failed parse is recorded above
    // and an empty path lets the calling test carry on.
    return parsed.ok() ? std::move(parsed).take_value() : syntax::PathNode{};
}

TEST(UtilFlag, DefaultAbsentAndWordPresent) {
    const Flag never_given;
    EXPECT_FALSE(never_given);
    EXPECT_FALSE(never_given.value().has_value());
    Result<Flag> given = from_meta::from_meta<Flag>(meta("skip"));
    ASSERT_TRUE(given.ok());
    EXPECT_TRUE(given.value());
    // The first `value()` unwraps the `Result`; the second reads the flag's own optional, which is
    // filled when the word was present.
    EXPECT_TRUE(given.value().value().has_value());
    EXPECT_TRUE(Flag::present().is_present());
}

// Even `false` is refused, so a flag can be turned off only by leaving it out. The error points at
// the literal, token 3.
TEST(UtilFlag, AnExplicitValueIsAnError) {
    Result<Flag> result = from_meta::from_meta<Flag>(meta("skip = false"));
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().kind().to_string(), "Unexpected literal type `bool`");
    EXPECT_EQ(result.error().span(), Maybe<SpanRange>(SpanRange::of(Span{3})));
}

TEST(UtilPathList, PathsInOrderAndTheirTexts) {
    EXPECT_TRUE(PathList().paths().empty());
    Result<PathList> list = from_meta::from_meta<PathList>(meta("attrs(a, ::b::c, r#type)"));
    ASSERT_TRUE(list.ok());
    ASSERT_EQ(list.value().paths().size(), 3u);
    EXPECT_TRUE(list.value().paths()[1].leading_colon);
    // The text of `::b::c` loses its leading colons although the stored path keeps them, while the
    // `r#` prefix survives. The extra parentheses stop the macro from splitting the braced list at
    // its commas.
    EXPECT_EQ(list.value().to_strings(), (quorbet::Vec<String>{"a", "b::c", "r#type"}));
}

// The first bad item decides, even when a later one is bad too.
TEST(UtilPathList, StopsAtTheFirstNonWord) {
    Result<PathList> list = from_meta::from_meta<PathList>(meta("attrs(a, b = 1, \"c\")"));
    ASSERT_FALSE(list.ok());
    EXPECT_EQ(list.error().kind().to_string(), "Unexpected literal type `non-word`");
    EXPECT_FALSE(list.error().kind().is_multiple());
    // With attrs=1, `(`=2, a=3 and comma=4, the item `b = 1` covers 5 to 7. The whole item is
    // reported, not just its value.
    EXPECT_EQ(list.error().span(), Maybe<SpanRange>(SpanRange{Span{5}, Span{7}}));
}

TEST(UtilPathToString, SegmentsOnly) {
    // Leading colons and generic arguments are dropped, wherever the arguments stand:
    // `a::<u8>::b<T>` becomes `a::b`. Distinct paths can therefore share one text, as `a::b` and
    // `::a::b` do.
    const struct {
        const char* source;
        const char* text;
    } cases[] = {
        {"a::b", "a::b"},
        {"::a::b", "a::b"},
        {"Clone", "Clone"},
        {"Option<T>", "Option"},
        {"a::<u8>::b<T>", "a::b"},
        {"r#type::x", "r#type::x"},
    };
    for (const auto& c : cases) EXPECT_EQ(path_to_string(path(c.source)), c.text) << c.source;
}

TEST(UtilPathToString, FieldErrorsNameThePath) {
    // The message carries the same shortened text as `path_to_string`, so the leading colons and
    // `<T>` are gone.
    EXPECT_EQ(duplicate_field_path(path("::a::b<T>")).to_string(), "Duplicate field `a::b`");
    EXPECT_EQ(unknown_field_path(path("a::b")).to_string(), "Unknown field: `a::b`");
}

}  // namespace
}  // namespace quorbet::util
