// Tests of generics and where clauses: parameters and predicates of every kind, the
// split for an impl header as syn prints it, spans, and errors.
#include <gtest/gtest.h>

#include <string>

#include "base/maybe.hpp"
#include "syntax/generics.hpp"
#include "syntax/lexer.hpp"
#include "syntax/node.hpp"
#include "base/vec.hpp"

#include "type_test_support.hpp"

namespace {

using namespace quorbet::syntax;
using namespace quorbet::syntax::type_testing;

// Generics and a where clause from one text, as an item has them.
GenericsNode generics_of(const TokenStream& tokens) {
    // One cursor goes through both parsers, so the where clause is read from the place where the
    // parameter list ended.
    Cursor c(tokens);
    GenericsNode g;
    parse_generics(c, g);
    parse_where_clause(c, g.where_clause);
    // Without this check a parser that stopped early would pass unnoticed, because the callers see
    // only the node and not the cursor.
    if (!c.at_end()) c.fail_here("unexpected token");
    return g;
}

// The cursor belongs to the caller, so a test can check afterwards where the clause ended.
WhereClauseNode where_clause_of(Cursor& c) {
    WhereClauseNode w;
    parse_where_clause(c, w);
    return w;
}

// Goes through `to_tokens`, so a check on this text also tests how the node prints. The text has
// spaces between tokens, and a lifetime such as `'a` stays in one piece.
template <class Node>
std::string printed(const Node& node) {
    TokenStream out;
    to_tokens(node, out);
    return to_std(out.to_string());
}

TEST(Generics, ParamsOfEveryKind) {
    const TokenStream input =
        lexed("<#[a] 'a: 'b + 'c, 'b, #[cfg(x)] T: Clone + ?Sized = Vec<u8>, const N: usize = { 2 + 1 }, _>");
    const GenericsNode g = generics_of(input);
    ASSERT_EQ(g.params.size(), 5u);
    using Kind = GenericParam::Kind;
    // The second `'b` is a parameter of its own, so `T` is item 2, `N` is item 3 and `_` is item
    // 4.
    const Kind kinds[] = {Kind::Lifetime, Kind::Lifetime, Kind::Type, Kind::Const, Kind::Type};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(g.params.items[i].kind, kinds[i]) << i;
    const auto& a = g.params.items[0];
    EXPECT_EQ(a.attrs.to_string(), "# [ a ]");
    // A lifetime's bounds print with their colon, while the bounds of the type parameter below
    // start after it.
    EXPECT_EQ(a.bounds.to_string(), ": 'b + 'c");
    const auto& t = g.params.items[2];
    EXPECT_EQ(t.ident.text(), "T");
    EXPECT_EQ(t.bounds.to_string(), "Clone + ? Sized");
    ASSERT_TRUE(t.eq);
    EXPECT_EQ(t.default_value.to_string(), "Vec < u8 >");
    const auto& n = g.params.items[3];
    EXPECT_EQ(printed(n.ty), "usize");
    ASSERT_TRUE(n.eq);
    EXPECT_EQ(n.default_value.to_string(), "{ 2 + 1 }");
    // `_` is accepted as a name and counts as a type parameter.
    EXPECT_EQ(g.params.items[4].ident.text(), "_");

    // Comparing the printed stream with the input also covers what no check above reads, such as
    // the `#[cfg(x)]` on `T` and the bare `'b`.
    TokenStream out;
    to_tokens(g, out);
    EXPECT_EQ(out, input);
}

TEST(Generics, NoAngleBracketsIsEmpty) {
    const TokenStream input = lexed("where T: Clone");
    const GenericsNode g = generics_of(input);
    // `empty()` speaks of the parameters alone: it holds here although the where clause has a
    // predicate. Without a `<`, the parameter parser must leave `where` untouched for the clause
    // parser.
    EXPECT_TRUE(g.empty());
    EXPECT_FALSE(g.lt);
    ASSERT_TRUE(g.where_clause.written());
    EXPECT_EQ(g.where_clause.predicates.size(), 1u);
}

TEST(WhereClauses, PredicatesOfEveryKind) {
    const TokenStream input =
        lexed("where 'a: 'b + 'c, for<'x> F: Fn(&'x u8) -> &'x u8, #[cfg(x)] T: (Clone) + ?Sized + 'a,"
              " <T as Tr>::Out: Copy, Vec<T>: Default, 'd:, U:,");
    Cursor c(input);
    const WhereClauseNode w = where_clause_of(c);
    ASSERT_TRUE(w.written());
    EXPECT_TRUE(c.at_end());
    ASSERT_EQ(w.predicates.size(), 7u);
    // The comma after `U:` is kept as a trailing one and does not start an eighth predicate.
    EXPECT_TRUE(w.predicates.trailing());
    EXPECT_EQ(printed(w.predicates.items[0]), "'a : 'b + 'c");
    EXPECT_EQ(printed(w.predicates.items[2]), "# [ cfg ( x ) ] T : ( Clone ) + ? Sized + 'a");
    // A colon with no bounds after it is valid for lifetimes and for types, and it is still
    // printed.
    EXPECT_EQ(printed(w.predicates.items[5]), "'d :");
    EXPECT_EQ(printed(w.predicates.items[6]), "U :");

    TokenStream out;
    to_tokens(w, out);
    EXPECT_EQ(out, input);
}

TEST(WhereClauses, EndsAtBodyOrSemicolon) {
    // The clause must stop in front of `{` or `;` in four states: after a predicate, after a
    // trailing comma, and twice directly after `where`.
    for (const char* source : {"where T: A {}", "where T: A, ;", "where {}", "where ;"}) {
        const TokenStream input = lexed(source);
        Cursor c(input);
        const WhereClauseNode w = where_clause_of(c);
        ASSERT_TRUE(w.written()) << source;
        // This has to be an ASSERT, because `peek()` below may not be called at the end of the
        // tokens.
        ASSERT_FALSE(c.at_end()) << source;
        EXPECT_TRUE(c.peek_punct(';') || c.peek().is_open(Delimiter::Brace)) << source;
    }
    // With no `where` at all the clause counts as not written, unlike `where {}` above, which is
    // written but has no predicates.
    const TokenStream none = lexed("{}");
    Cursor c(none);
    EXPECT_FALSE(where_clause_of(c).written());
}

TEST(WhereClauses, EmptyClausePrintsNothing) {
    const TokenStream input = lexed("where");
    Cursor c(input);
    const WhereClauseNode w = where_clause_of(c);
    ASSERT_TRUE(w.written());
    EXPECT_TRUE(w.predicates.empty());
    EXPECT_EQ(printed(w), "");
    // The keyword still gives the clause a span, token 1, although nothing is printed for it.
    EXPECT_EQ(w.span_range(), SpanRange::of(Span{1}));
}

// The three expected texts are written as `to_string` prints tokens, with spaces between them; an
// empty string means that the part prints nothing.
struct SplitCase {
    const char* source;
    const char* impl_generics;
    const char* type_generics;
    const char* where_clause;
};

class SplitForImpl : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitForImpl, MatchesSyn) {
    const ImplGenerics split = split_for_impl(generics_of(lexed(GetParam().source)));
    EXPECT_EQ(split.impl_generics.to_string(), GetParam().impl_generics) << GetParam().source;
    EXPECT_EQ(split.type_generics.to_string(), GetParam().type_generics) << GetParam().source;
    EXPECT_EQ(split.where_clause.to_string(), GetParam().where_clause) << GetParam().source;
}

// The impl part keeps attributes, bounds and const types but drops defaults, while the type part
// keeps bare names: `T: Clone + 'a = u8` gives `T : Clone + 'a` and `T`. Lifetimes move to the
// front in both. A parameter brings its own comma along, so `<T:, 'a:>` ends in `T , >`, and a
// colon without bounds disappears.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitForImpl,
    testing::Values(
        SplitCase{"", "", "", ""}, SplitCase{"<>", "", "", ""},
        SplitCase{"< 'a, 'b: 'a, T: Clone + 'a = u8, const N: usize = 3> where T: Copy,",
                  "< 'a , 'b : 'a , T : Clone + 'a , const N : usize >", "< 'a , 'b , T , N >",
                  "where T : Copy ,"},
        SplitCase{"<T:, 'a:> where", "< 'a , T , >", "< 'a , T , >", ""},
        SplitCase{"<T, >", "< T , >", "< T , >", ""},
        SplitCase{"< #[cfg(x)] T: ?Sized + Tr<u8>, #[a] 'a>",
                  "< # [ a ] 'a , # [ cfg ( x ) ] T : ? Sized + Tr < u8 >, >", "< 'a , T , >", ""},
        SplitCase{"<T: A + >", "< T : A + >", "< T >", ""},
        SplitCase{"<const N: [u8; 2] = { [1, 2] }, T = N>", "< const N : [ u8 ; 2 ] , T >", "< N , T >", ""},
        SplitCase{"<T> where for<'a> T: Fn(&'a u8), 'b: 'c", "< T >", "< T >",
                  "where for <'a > T : Fn ( &'a u8 ) , 'b : 'c"}));

// The comma that a moved lifetime needs is made with the call-site span.
TEST(SplitForImpl, MadeTokensHaveCallSiteSpan) {
    // The input tokens are `<` 1, `T` 2, `,` 3, `'` 4, `a` 5 and `>` 6. The output starts with
    // `<`, `'`, `a`, so index 3 is the comma after the moved lifetime and index 5 is the comma
    // that `T` had in the input.
    const ImplGenerics split = split_for_impl(generics_of(lexed("<T, 'a>")));
    const TokenStream& impl = split.impl_generics;
    ASSERT_EQ(impl.to_string(), "< 'a , T , >");
    EXPECT_EQ(impl[0].span, Span{1});
    EXPECT_EQ(impl[0].origin, 1u);  // copies of input stay copies
    // `'a` came last in the input and had no comma to copy, so this one has no origin either.
    EXPECT_EQ(impl[3].span, Span::call_site());
    EXPECT_EQ(impl[3].origin, 0u);
    EXPECT_EQ(impl[5].span, Span{3});
}

TEST(GenericsSpans, ParamsAndPredicates) {
    // Spans count tokens from 1. A closing bracket gets no number, and a lifetime takes two, one
    // for the quote and one for the name. So `#` is 2, `T` is 5, `where` is 18, and `'a: 'b` runs
    // from 23 to 27.
    const GenericsNode g = generics_of(lexed("<#[a] T: Clone = u8, U: A +, V> where T: Copy, 'a: 'b"));
    const auto type_param = [&g](std::size_t i) -> const TypeParamNode& {
        return g.params.items[i];
    };
    // The range starts at the attribute and ends at the default, `u8`.
    EXPECT_EQ(type_param(0).span_range(), (SpanRange{Span{2}, Span{9}}));
    // The `+` that ends the bounds belongs to the parameter, but the comma at 15 does not.
    EXPECT_EQ(type_param(1).span_range(), (SpanRange{Span{11}, Span{14}}));
    EXPECT_EQ(type_param(2).span_range(), SpanRange::of(Span{16}));
    const WhereClauseNode& w = g.where_clause;
    EXPECT_EQ(w.predicates.items[0].span_range(), (SpanRange{Span{19}, Span{21}}));
    EXPECT_EQ(w.predicates.items[1].span_range(), (SpanRange{Span{23}, Span{27}}));
    EXPECT_EQ(w.span_range(), (SpanRange{Span{18}, Span{27}}));
}

// `span` is the number of the token that the error must start at, or 0 where the input ends before
// the expected token.
struct ErrorCase {
    const char* source;
    const char* message;
    std::uint32_t span;
};

class GenericsErrors : public testing::TestWithParam<ErrorCase> {};

// An input that parses without an error has to fail here explicitly, since the checks in the
// handler would then never run.
TEST_P(GenericsErrors, Report) {
    const TokenStream input = lexed(GetParam().source);
    try {
        (void)generics_of(input);
        ADD_FAILURE() << GetParam().source;
    } catch (const ParseFailure& f) {
        EXPECT_EQ(f.error().message, GetParam().message) << GetParam().source;
        EXPECT_EQ(f.error().span.first, Span{GetParam().span}) << GetParam().source;
    }
}

// The span is that of the first token that does not fit. In `where 'a: Copy` that is `Copy`:
// `where` is 1, the lifetime takes 2 and 3, and the colon is 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, GenericsErrors,
    testing::Values(
        ErrorCase{"<T", "unexpected end of input, expected `,` or `>`", 0},
        ErrorCase{"<T U>", "expected `,` or `>`", 3},
        ErrorCase{"<struct>", "expected lifetime, identifier, or `const`", 2},
        ErrorCase{"<const fn: u8>", "expected identifier, found keyword `fn`", 3},
        ErrorCase{"<const N usize>", "expected `:`", 4}, ErrorCase{"<#T>", "expected square brackets", 3},
        ErrorCase{"<T: Clone Copy>", "expected `,` or `>`", 5},
        ErrorCase{"where <T> T: Copy", "generic parameters on `where` clauses are reserved for future use", 2},
        ErrorCase{"where T Copy", "expected `:`", 3},
        ErrorCase{"where 'a: Copy", "expected lifetime", 5}));

// `<T as Tr>::X` after `where` is a qualified path, not generics of the clause.
TEST(WhereClauses, QualifiedPathIsNotGenerics) {
    // A `<` after `where` does not settle the matter by itself: `where <T> T: Copy` is rejected as
    // reserved syntax, but this one must be read as the type of a predicate.
    const TokenStream input = lexed("where <T as Tr>::X: Copy");
    Cursor c(input);
    const WhereClauseNode w = where_clause_of(c);
    ASSERT_TRUE(w.written());
    EXPECT_TRUE(c.at_end());
    EXPECT_EQ(printed(w), "where < T as Tr >:: X : Copy");
}

// A bounded type from a `$t:ty` fragment that starts with `for` gives the predicate its
// `for<...>`, as syn reads it; other grouped types stay groups.
TEST(WhereClauses, GroupedForTypeGivesThePredicateItsBinder) {
    const TokenStream input = with_groups("where __G(for<'a> fn(&'a u8)): Copy, __G(T): Clone");
    Cursor c(input);
    const WhereClauseNode w = where_clause_of(c);
    ASSERT_TRUE(w.written());
    EXPECT_TRUE(c.at_end());
    // The first group is gone from the output because its `for` moved to the predicate, while the
    // second still prints its group marks around `T`.
    EXPECT_EQ(printed(w), "where for <'a > fn ( &'a u8 ) : Copy , \xE2\x9F\xA6 T \xE2\x9F\xA7 : Clone");
}

// The brackets balance, so only the depth can be at fault. The parser has to give up with an
// ordinary error at its limit, long before 100000 nested types could exhaust the stack.
TEST(GenericsDepth, DeepDefaultIsAnError) {
    std::string source = "<T = ";
    for (int i = 0; i < 100000; ++i) source += "Vec<";
    source += "u8" + std::string(100000, '>') + ">";
    try {
        (void)generics_of(lexed(source));
        ADD_FAILURE();
    } catch (const ParseFailure& f) {
        EXPECT_EQ(f.error().message, "quorbet: syntax nested more than 256 levels deep is not supported");
    }
}

}  // namespace
