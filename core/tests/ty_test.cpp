// Tests of the type grammar: each form parses, prints back to the same tokens and
// records where its paths start; how ambiguous input splits; invisible groups; errors;
// deep nesting.
#include <gtest/gtest.h>

#include <string>

#include "item_test_support.hpp"
#include "syntax/lexer.hpp"
#include "syntax/node.hpp"
#include "syntax/ty.hpp"
#include "base/vec.hpp"

#include "type_test_support.hpp"

namespace {

using namespace quorbet::syntax;
using quorbet::Box;
using quorbet::to_str;
using namespace quorbet::syntax::type_testing;

std::string text_of(const TokenStream& t) { return to_std(t.to_string()); }

// The identifiers that start the type's paths, in order; `q:` marks one inside a
// qualified self.
std::string starts(const TypeNode& t) {
    std::string out;
    // Each entry is an index into t.tokens with one flag bit mixed in, so the bit has to be masked
    // off before indexing. For <T as Trait>::Name the entries are 1 with the flag, for T, and 3
    // without it, for Trait.
    for (const std::uint32_t s : t.path_starts) {
        if (!out.empty()) out += ' ';
        if ((s & kInQualifiedSelf) != 0) out += "q:";
        out += std_view(t.tokens[s & ~kInQualifiedSelf].display_text());
    }
    return out;
}

// The printed tokens, then the path starts.
std::string describe(const TypeNode& t) { return text_of(t.tokens) + " | " + starts(t); }

TypeNode parse_all(const TokenStream& tokens) {
    Cursor c(tokens);
    // parse_type stops where the type ends and leaves the rest to its caller. Leftover tokens are
    // turned into a failure here; tests that expect a rest call parse_type themselves.
    TypeNode ty = parse_type(c);
    if (!c.at_end()) c.fail_here("unexpected token");
    return ty;
}

// A source and the starts of its paths.
struct FormCase {
    // Here shape is what starts() gives, without the printed tokens; the input itself serves as
    // the expected print.
    const char* source;
    const char* shape;
};

class TypeForms : public testing::TestWithParam<FormCase> {};

TEST_P(TypeForms, ParsesAndPrintsBack) {
    const TokenStream input = lexed(GetParam().source);
    // The failure is caught so that the test reports the source and the parser's message instead
    // of an unexplained exception.
    try {
        const TypeNode ty = parse_all(input);
        EXPECT_EQ(starts(ty), GetParam().shape) << GetParam().source;
        TokenStream out;
        to_tokens(ty, out);
        // Whole tokens are compared, not just their text, so printing has to give back the input
        // stream itself.
        EXPECT_EQ(out, input) << GetParam().source << "\n printed: " << text_of(out);
    } catch (const ParseFailure& f) {
        ADD_FAILURE() << GetParam().source << ": " << f.error().message;
    }
}

// A path is recorded by its first segment alone, so crate::a::B gives crate. A path with a leading
// :: gives no entry of its own, though its arguments still do: ::std::vec::Vec<T> gives T. In an
// argument list, literals, blocks and the names before = or : are left out, while the types and
// bounds after them count.
INSTANTIATE_TEST_SUITE_P(
    Paths, TypeForms,
    testing::Values(
        FormCase{"u8", "u8"}, FormCase{"::std::vec::Vec<T>", "T"},
        FormCase{"crate::a::B", "crate"}, FormCase{"self::a", "self"},
        FormCase{"super::super::a", "super"}, FormCase{"Self", "Self"},
        FormCase{"Self::Item", "Self"}, FormCase{"r#type::r#fn", "r#type"},
        FormCase{"x::try::y", "x"},
        FormCase{"Vec::<u8>", "Vec u8"},
        FormCase{"Foo<'a, T, 3, {N + 1}, true, 'c'>", "Foo T"},
        FormCase{"Iter<Item = u8, Item<'b> = T, N = 3, M = {2}, Item: Clone + 'a, X:>", "Iter u8 T Clone"},
        FormCase{"HashMap<K, Vec<Vec<V>>>", "HashMap K Vec Vec V"},
        FormCase{"Fn(u8, u16) -> bool", "Fn u8 u16 bool"},
        FormCase{"a::FnMut()", "a"},
        FormCase{"<T as Trait>::Name", "q:T Trait"},
        FormCase{"<T>::Name", "q:T"},
        FormCase{"<Vec<T> as a::Into<u8>>::Name::Deeper<X>", "q:Vec q:T a u8 X"},
        FormCase{"<F as FnOnce(u8) -> u16>::Output", "q:F FnOnce u8 u16"},
        FormCase{"<<T as A>::B as C>::D", "q:T q:A C"}));

// References, pointers, slices, arrays and tuples add no entry themselves, only those of the types
// inside them, and an array's length is an expression, so its N is left out. The trailing comma in
// (u8,) must survive the round trip, because without it the type is a parenthesized u8 and not a
// tuple.
INSTANTIATE_TEST_SUITE_P(
    Compound, TypeForms,
    testing::Values(
        FormCase{"&'a mut T", "T"}, FormCase{"&T", "T"}, FormCase{"&&'static str", "str"},
        FormCase{"*const T", "T"}, FormCase{"*mut [u8]", "u8"}, FormCase{"[u8]", "u8"},
        FormCase{"[u8; 4]", "u8"}, FormCase{"[u8; N * 2]", "u8"},
        FormCase{"[[u8; 2]; 3]", "u8"}, FormCase{"()", ""}, FormCase{"(u8,)", "u8"},
        FormCase{"(u8, u16)", "u8 u16"}, FormCase{"(u8, u16,)", "u8 u16"},
        FormCase{"(u8)", "u8"}, FormCase{"!", ""}, FormCase{"_", ""},
        FormCase{"Option<!>", "Option"}));

// Argument names, attributes and the ABI string are kept in the print but start no path. A lone
// self is read as a type and recorded, whereas mut self is kept without an entry.
INSTANTIATE_TEST_SUITE_P(
    FnPointers, TypeForms,
    testing::Values(
        FormCase{"fn()", ""}, FormCase{"fn(u8) -> u8", "u8 u8"},
        FormCase{"for<'a> unsafe extern \"C\" fn(a: &'a u8, _: u16, ...) -> R", "u8 u16 R"},
        FormCase{"extern fn()", ""},
        FormCase{"unsafe extern \"C\" fn(x: u8, args: ...)", "u8"},
        FormCase{"extern \"C\" fn(...)", ""},
        FormCase{"fn(#[attr] x: u8, y: a::B)", "u8 a"},
        FormCase{"fn(mut self)", ""}, FormCase{"fn(self)", "self"},
        FormCase{"fn() -> fn() -> u8", "u8"}));

// Lifetimes and use<...> captures are bounds without a path. Trait objects are also accepted
// without dyn, as in Box<Trait + Send>, and a trailing + is kept. Note that impl const Trait
// yields no entry at all, although it prints back in full.
INSTANTIATE_TEST_SUITE_P(
    Bounds, TypeForms,
    testing::Values(
        FormCase{"impl Iterator<Item = u8> + 'a", "Iterator u8"},
        FormCase{"impl Trait + use<'a, T>", "Trait"},
        FormCase{"impl const Trait", ""},
        FormCase{"dyn Trait", "Trait"},
        FormCase{"dyn for<'a> Fn(&'a u8) + Send + 'static", "Fn u8 Send"},
        FormCase{"dyn ?Sized + Tr", "Sized Tr"}, FormCase{"dyn (Tr) + Send", "Tr Send"},
        FormCase{"Box<dyn Fn(u8) -> u8 + Send>", "Box Fn u8 u8 Send"},
        FormCase{"Box<Trait + Send>", "Box Trait Send"},
        FormCase{"Box<Fn(u8) + Send>", "Box Fn u8 Send"},
        FormCase{"Box<'a + Trait>", "Box Trait"},
        FormCase{"Box<(Trait) + Send>", "Box Trait Send"},
        FormCase{"Box<(for<'a> Tr<'a>) + Send>", "Box Tr Send"},
        FormCase{"(?Sized)", "Sized"}, FormCase{"(?Sized) + Send", "Sized Send"},
        FormCase{"('a + Trait)", "Trait"},
        FormCase{"(dyn A + B)", "A B"},
        FormCase{"Box<dyn A +>", "Box A"},
        FormCase{"for<'a> Tr<'a>", "Tr"}));

// What a macro call or one of the verbatim forms contains is carried as tokens and not read as
// types, so the u8 in ty!(u8) is not recorded. The path of the macro is not recorded either, but a
// type around the call is, as with Vec<m!()>.
INSTANTIATE_TEST_SUITE_P(
    MacrosAndVerbatim, TypeForms,
    testing::Values(FormCase{"ty!(u8)", ""}, FormCase{"a::m![x, y]", ""},
                    FormCase{"m! {}", ""}, FormCase{"Vec<m!()>", "Vec"},
                    FormCase{"unsafe<'a> &'a u8", ""},
                    FormCase{"dyn* Trait", ""},
                    FormCase{"builtin # type_ascribe(x, u8)", ""}));

// `>>`, `>=` and `>>=` come as separate puncts; each `>` closes one list.
TEST(TypeSplits, JointClosingAngles) {
    // The input ends in three puncts. The first > closes B's list, the second closes A's, and the
    // = must still be there for whoever parses what follows the type.
    const TokenStream input = lexed("A<B<C>>=");
    Cursor c(input);
    const TypeNode ty = parse_type(c);
    EXPECT_EQ(describe(ty), "A < B < C >> | A B C");
    ASSERT_FALSE(c.at_end());
    EXPECT_TRUE(c.peek().is_punct('='));
}

// syn prints a precise capture's lifetimes first, as it does generics.
TEST(TypeSplits, PreciseCaptureLifetimesFirst) {
    const TypeNode ty = parse_all(lexed("impl Tr + use<T, 'a, U>"));
    // The print differs from the source here, so the expected text is written out instead of
    // compared with the input as the form tests do.
    TokenStream out;
    to_tokens(ty, out);
    EXPECT_EQ(out.to_string(), "impl Tr + use < 'a , T , U >");
}

// After `&` and `*` a `+` ends the type; `(T) + Send` needs a plus-allowing context.
TEST(TypeSplits, PlusAfterReferenceEndsTheType) {
    const TokenStream input = lexed("&dyn A + B");
    Cursor c(input);
    EXPECT_EQ(describe(parse_type(c)), "& dyn A | A");
    // The cursor rests on the + itself, so the caller can still read it and B as part of its own
    // syntax.
    EXPECT_TRUE(c.peek_punct('+'));

    const TokenStream paren = lexed("(Tr) + Send");
    Cursor d(paren);
    // With AllowPlus::No the parentheses hold a complete type and the + is left alone. In the
    // default mode such a source goes on as a list of bounds, as (?Sized) + Send does among the
    // bound forms.
    EXPECT_EQ(describe(parse_type(d, AllowPlus::No)), "( Tr ) | Tr");
    EXPECT_TRUE(d.peek_punct('+'));
}

TEST(TypeSplits, FnReturnTypeTakesNoPlus) {
    const TokenStream input = lexed("fn() -> A + B");
    Cursor c(input);
    // The return type ends at A, so B is missing from the starts and the + is left for the code
    // around the fn pointer.
    EXPECT_EQ(describe(parse_type(c)), "fn ( ) -> A | A");
    EXPECT_TRUE(c.peek_punct('+'));
}

TEST(TypeSplits, LessOrEqualIsNotArguments) {
    const TokenStream input = lexed("A<=B");
    Cursor c(input);
    EXPECT_EQ(describe(parse_type(c)), "A | A");
    // A < directly followed by = is not taken as the start of an argument list, and both tokens
    // stay unread.
    EXPECT_TRUE(c.peek_punct('<'));
}

// As syn does: `Fn::()` loses its `::`, and `Fn<>()` trades the empty `<>` for `()`.
TEST(TypeSplits, ParenthesizedArgumentsReplaceEmptyOnes) {
    for (const char* source : {"dyn Fn::(u8)", "dyn Fn<>(u8)"}) {
        const TypeNode ty = parse_all(lexed(source));
        // Starts index the node's own tokens and not the input. In dyn Fn::(u8) the u8 is input
        // token 5, but once the two colons are dropped it is token 3, and the entry has to follow
        // it there.
        EXPECT_EQ(describe(ty), "dyn Fn ( u8 ) | Fn u8") << source;
        TokenStream out;
        to_tokens(ty, out);
        EXPECT_EQ(out.to_string(), "dyn Fn ( u8 )") << source;
    }
}

// `$crate` arrives from the compiler as one identifier.
TEST(TypePaths, DollarCrateSegment) {
    TokenStream input;
    // The tokens are pushed by hand so that the dollar sign and the name form a single identifier.
    // The Joint and Alone colons after it make up one :: separator.
    input.push_ident("$crate", Span{1});
    input.push_punct(':', Spacing::Joint, Span{2});
    input.push_punct(':', Spacing::Alone, Span{3});
    input.push_ident("Thing", Span{4});
    const TypeNode ty = parse_all(input);
    EXPECT_EQ(describe(ty), "$crate :: Thing | $crate");
    TokenStream out;
    to_tokens(ty, out);
    EXPECT_EQ(out, input);
}

// An invisible group from a macro fragment (`$t:ty`), built around `inner`.
TokenStream grouped(std::string_view inner, std::string_view after = "") {
    TokenStream out;
    // The span 100 is far above the positions that lexed() numbers from 1 in these short
    // fragments, so a token that takes its span from the group can be recognized. Because inner
    // and after are lexed separately, their spans both begin at 1 and may repeat.
    out.open(Delimiter::None, Span{100});
    out.append(lexed(inner));
    out.close();
    out.append(lexed(after));
    return out;
}

// Unlike in FormCase, shape holds the whole output of describe(), in which ⟦ and ⟧ show an
// invisible group that was kept.
struct GroupCase {
    const char* inner;
    const char* after;
    const char* shape;
};

class InvisibleGroups : public testing::TestWithParam<GroupCase> {};

TEST_P(InvisibleGroups, SplitAsSynDoes) {
    const TokenStream input = grouped(GetParam().inner, GetParam().after);
    const TypeNode ty = parse_all(input);
    EXPECT_EQ(describe(ty), GetParam().shape);
}

// A group that is the whole type stays. When :: or < follows a path, the group dissolves and the
// path goes on, so T with ::Item gives T :: Item. A type that is not a path cannot go on like
// that: [u8] with ::Item becomes the qualified self of < [ u8 ] > :: Item, which is why its u8 is
// marked q:.
INSTANTIATE_TEST_SUITE_P(
    Types, InvisibleGroups,
    testing::Values(GroupCase{"Vec<u8>", "", "⟦ Vec < u8 > ⟧ | Vec u8"}, GroupCase{"&'a T", "", "⟦ &'a T ⟧ | T"},
                    GroupCase{"T", "::Item", "T :: Item | T"}, GroupCase{"a::T", "::Item<u8>", "a :: T :: Item < u8 > | a u8"},
                    GroupCase{"[u8]", "::Item", "< [ u8 ] > :: Item | q:u8"},
                    GroupCase{"Vec", "<u8>", "Vec < u8 > | Vec u8"}, GroupCase{"Vec", "::<u8>::new", "Vec ::< u8 >:: new | Vec u8"},
                    GroupCase{"dyn A + B", "", "⟦ dyn A + B ⟧ | A B"}));

TEST(InvisibleGroups, GroupInsideTypesAndBounds) {
    // The stream is put together in pieces because the group has to sit in the middle of the
    // source. An argument that is a type keeps its group.
    TokenStream input = lexed("Option<");
    input.append(grouped("u8"));
    input.append(lexed(">"));
    EXPECT_EQ(describe(parse_all(input)), "Option < ⟦ u8 ⟧ > | Option u8");

    // A bound that comes in a group loses it, in contrast to the type argument above, and the +
    // after the group continues the same list of bounds.
    TokenStream bound = lexed("dyn ");
    bound.append(grouped("Clone"));
    bound.append(lexed("+ Send"));
    EXPECT_EQ(describe(parse_all(bound)), "dyn Clone + Send | Clone Send");

    // A literal or a block is read through its groups, which are then gone.
    TokenStream constant = lexed("A<");
    constant.append(grouped("3"));
    constant.append(lexed(","));
    constant.append(grouped("{ N }"));
    constant.append(lexed(">"));
    EXPECT_EQ(describe(parse_all(constant)), "A < 3 , { N } > | A");
}

// A literal const argument is read through invisible groups wherever they sit, a `-`
// included, and the groups are gone; when a group goes on after the literal the
// argument is an expression that keeps its group.
TEST(InvisibleGroups, LiteralConstArgumentsAcrossGroups) {
    const struct {
        const char* src;
        const char* shape;
    } cases[] = {
        {"A<⟦3⟧>", "A < 3 > | A"},
        {"A<⟦⟦3⟧⟧, u8>", "A < 3 , u8 > | A u8"},
        {"A<-⟦1⟧>", "A <- 1 > | A"},
        {"A<⟦-⟧1>", "A < - 1 > | A"},
        {"A<⟦-⟦2.5⟧⟧>", "A < - 2.5 > | A"},
        {"A<⟦true⟧, ⟦'c'⟧>", "A < true , 'c' > | A"},
        {"A<N = -⟦1⟧>", "A < N = - 1 > | A"},
        {"A<⟦1 + 2⟧>", "A < ⟦ 1 + 2 ⟧ > | A"},
    };
    for (const auto& c : cases) {
        // The cases write groups as ⟦ and ⟧ in the source text, and lex_marked makes real None
        // groups of them. That allows nested groups and groups in the middle of a source, which
        // grouped() cannot build in one call.
        const TokenStream input = quorbet::syntax::item_testing::lex_marked(c.src);
        EXPECT_EQ(describe(parse_all(input)), c.shape) << c.src;
    }
}

// A group whose path already has arguments stays a group; the `<` is left over.
TEST(InvisibleGroups, GroupWithArgumentsTakesNoMore) {
    const TokenStream input = grouped("Vec<u8>", "<u8>");
    Cursor c(input);
    // Compare the case of a bare Vec followed by <u8>, where the group dissolves and takes the
    // arguments. Here the list is already filled, so the parser stops right after the group.
    EXPECT_EQ(describe(parse_type(c)), "⟦ Vec < u8 > ⟧ | Vec u8");
    EXPECT_TRUE(c.peek_punct('<'));
}

// A `$p:path` fragment is read through, and more segments may follow it.
TEST(InvisibleGroups, PathFragmentsLoseTheirGroup) {
    TokenStream input = lexed("<T as ");
    // The closing > and the ::X come after the group, so the trait path has to end at the group's
    // edge while the qualified type around it goes on.
    input.append(grouped("a::Tr", ">::X"));
    EXPECT_EQ(describe(parse_all(input)), "< T as a :: Tr >:: X | q:T a");

    const TokenStream path = grouped("a::b", "::c<u8>");
    Cursor c(path);
    // parse_path is called directly here, and the result must be one path of three segments, two
    // from inside the group and one from after it, with the arguments on the last.
    const PathNode p = parse_path(c);
    EXPECT_TRUE(c.at_end());
    TokenStream out;
    to_tokens(p, out);
    EXPECT_EQ(out.to_string(), "a :: b :: c < u8 >");
}

// A `$p:pat` (or `$i:ident`) fragment as a fn pointer's argument name is read through
// its group when it holds a name alone, which then prints without the group, as syn
// prints it (a type fragment keeps its group); any other pattern there rustc refuses
// itself.
TEST(InvisibleGroups, PatternFragmentsAsFnPointerArgumentNames) {
    // The node is checked twice, through its own tokens and starts and through to_tokens, so a
    // group dropped in one place but not in the other is noticed.
    const struct {
        const char* src;
        const char* shape;
        const char* printed;
    } read[] = {
        {"fn(⟦x⟧: u8)", "fn ( x : u8 ) | u8", "fn ( x : u8 )"},
        {"fn(⟦_⟧: u8, ⟦⟦y⟧⟧: ⟦u16⟧)", "fn ( _ : u8 , y : ⟦ u16 ⟧ ) | u8 u16", "fn ( _ : u8 , y : ⟦ u16 ⟧ )"},
        {"unsafe extern \"C\" fn(x: u8, ⟦args⟧: ...)", "unsafe extern \"C\" fn ( x : u8 , args : ... ) | u8",
         "unsafe extern \"C\" fn ( x : u8 , args : ... )"},
        // Type fragments stay types.
        {"fn(⟦u8⟧, ⟦a::B⟧)", "fn ( ⟦ u8 ⟧ , ⟦ a :: B ⟧ ) | u8 a", "fn ( ⟦ u8 ⟧ , ⟦ a :: B ⟧ )"},
    };
    for (const auto& c : read) {
        const TypeNode ty = parse_all(quorbet::syntax::item_testing::lex_marked(c.src));
        EXPECT_EQ(describe(ty), c.shape) << c.src;
        TokenStream out;
        to_tokens(ty, out);
        EXPECT_EQ(text_of(out), c.printed) << c.src;
    }
    // Each of these has more than a bare name before the colon: a tuple, a mut or a reference,
    // with or without a group around it. The form fn(mut self), which has no colon, is accepted
    // among the fn pointer forms.
    for (const char* src : {"fn(⟦(a, b)⟧: u8)", "fn(u8, ⟦mut x⟧: u8)", "fn(mut x: u8)", "fn(&x: u8)", "fn(&&x: u8)"}) {
        try {
            (void)parse_all(quorbet::syntax::item_testing::lex_marked(src));
            ADD_FAILURE() << "parsed: " << src;
        } catch (const ParseFailure& f) {
            // The flag marks an error that rustc raises by itself for the same source, and it has
            // to be set along with the message.
            EXPECT_TRUE(f.error().reported_by_rustc) << src;
            EXPECT_EQ(f.error().message, "patterns aren't allowed in function pointer types") << src;
        }
    }
}

TEST(InvisibleGroups, QualifiedSelfFromGroupGetsGroupSpan) {
    const TypeNode ty = parse_all(grouped("[u8]", "::Item"));
    // Tokens 0 and 4 are the < and > that were made to wrap [u8] and stand in no source. They take
    // the span of the group they replace, so a message about them still points at the fragment.
    EXPECT_EQ(ty.tokens[0].span, Span{100});
    EXPECT_EQ(ty.tokens[4].span, Span{100});
    EXPECT_EQ(describe(ty), "< [ u8 ] > :: Item | q:u8");
}

// What the usage analysis must not see: names in expressions, macros and verbatim
// syntax, and associated names, which name nothing of the item's.
TEST(TypeFacts, PathStartsLeaveOutWhatNamesNoType) {
    // Associated names are skipped together with their own arguments, so the U in Item<U> = T is
    // absent while T is present. After a qualified self the name X is skipped but its argument V
    // is not. A block hides the N inside it, whereas a bare M could be a type and is recorded.
    const struct {
        const char* src;
        const char* starts;
    } cases[] = {
        {"[T; N]", "T"},
        {"A<{ N }, M>", "A M"},
        {"m!(T)", ""},
        {"Iter<Item<U> = T, Out: Tr<V>, K = { N }>", "Iter T Tr V"},
        {"dyn* T", ""},
        {"impl const Tr<T> + use<U>", ""},
        {"fn(mut self)", ""},
        {"::a::T", ""},
        {"<T as Tr<U>>::X<V>", "q:T Tr U V"},
        {"<<T as A>::B>::C", "q:T q:A"},
        {"for<'a> fn(&'a T) -> U", "T U"},
        {"Box<dyn Fn(A) -> B + 'static>", "Box Fn A B"},
    };
    for (const auto& c : cases) EXPECT_EQ(starts(parse_all(lexed(c.src))), c.starts) << c.src;
}

// Where syn prints a type otherwise than written: the lifetimes of `<...>` first, with
// a made `,` where that leaves none (the starts follow their paths), and a bound's own
// parentheses given way to the outer ones in `((?Sized)) + Send`.
TEST(TypeFacts, PrintedAsSynPrints) {
    // In A<T, 'a> the comma written after T stays with it, and the lifetime, which had none, gets
    // a made one. A lifetime is two tokens, so T moves from index 2 to index 5 and its start has
    // to move as well. Each nested list is reordered on its own, as U<V, 'b> shows.
    const struct {
        const char* src;
        const char* printed;
    } cases[] = {
        {"A<T, 'a>", "A < 'a , T , > | A T"},
        {"A<T, 'a,>", "A < 'a ,T , > | A T"},
        {"A<T, U<V, 'b>, 'a, W>", "A < 'a , T , U < 'b , V , >, W > | A T U V W"},
        {"Box<((?Sized)) + Send>", "Box < ( ? Sized ) + Send > | Box Sized Send"},
        {"impl Tr + use<T, 'a>", "impl Tr + use < 'a , T , > | Tr"},
    };
    for (const auto& c : cases) EXPECT_EQ(describe(parse_all(lexed(c.src))), c.printed) << c.src;
}

TEST(TypeNodes, SpanRangeIsFirstAndLastToken) {
    // In m!(x) the tokens are m at 1, ! at 2 and the Open at 3. The Close carries the Open's span,
    // so the range ends at 3 even though x has span 4. For [u8; 3] both ends are therefore 1.
    struct Case {
        const char* source;
        std::uint32_t first;
        std::uint32_t last;
    };
    // Positional spans: token k has span k; a group ends at its Open's span.
    for (const Case& k : quorbet::Vec<Case>{{"Vec<u8>", 1, 4},
                                           {"&'a T", 1, 4},
                                           {"[u8; 3]", 1, 1},
                                           {"<T as Tr>::Out", 1, 8},
                                           {"fn(u8) -> R", 1, 6},
                                           {"dyn A + 'b", 1, 5},
                                           {"dyn A +", 1, 3},
                                           {"::a::b", 1, 6},
                                           {"m!(x)", 1, 3},
                                           {"Fn(u8)", 1, 2}}) {
        const TypeNode ty = parse_all(lexed(k.source));
        EXPECT_EQ(ty.span_range(), (SpanRange{Span{k.first}, Span{k.last}})) << k.source;
    }
}

// The span is the position, counted from 1, of the token the error is placed on, and 0 stands for
// the end of the whole input.
struct ErrorCase {
    const char* source;
    const char* message;
    std::uint32_t span;
};

class TypeErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(TypeErrors, NameWhatWasExpected) {
    const TokenStream input = lexed(GetParam().source);
    try {
        (void)parse_all(input);
        // Parsing without an error is itself a failure, since neither check in the handler would
        // run.
        ADD_FAILURE() << "parsed: " << GetParam().source;
    } catch (const ParseFailure& f) {
        EXPECT_EQ(f.error().message, GetParam().message) << GetParam().source;
        EXPECT_EQ(f.error().span.first, Span{GetParam().span}) << GetParam().source;
    }
}

// Running out of tokens inside a group is placed on that group, so [u8; ] gives 1, while an
// unclosed Vec<u8 has no such token and gives 0. Some errors point back to where the construct
// starts and not to where parsing stopped: dyn 'a is blamed on dyn, because what is missing is a
// trait in the list as a whole.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypeErrors,
    testing::Values(
        ErrorCase{"Vec<u8", "unexpected end of input, expected `,` or `>`", 0},
        ErrorCase{"Vec<u8 u16>", "expected `,` or `>`", 4},
        ErrorCase{"&'a", "unexpected end of input, expected type", 0},
        ErrorCase{"*u8", "expected `const` or `mut`", 2}, ErrorCase{"(u8 u16)", "expected `,`", 3},
        ErrorCase{"[u8 4]", "expected `;`", 3}, ErrorCase{"Vec<struct>", "expected type", 3},
        ErrorCase{"a::struct", "expected identifier, found keyword `struct`", 4},
        ErrorCase{"<T as Tr>Name", "expected `::`", 6}, ErrorCase{"<T Tr>::Name", "expected `as` or `>`", 3},
        ErrorCase{"dyn 'a", "at least one trait is required for an object type", 1},
        ErrorCase{"impl 'a", "at least one trait must be specified", 1},
        ErrorCase{"for<'a> [u8]", "expected `fn`, `unsafe`, `extern`, or a trait path", 6},
        ErrorCase{"dyn for<'a> ?Sized", "`for<...>` binder not allowed with `?` trait polarity modifier", 7},
        ErrorCase{"dyn const Tr", "`const` is not allowed here", 2},
        ErrorCase{"dyn Tr + use<'a>", "`use<...>` precise capturing syntax is not allowed here", 4},
        ErrorCase{"ty!", "unexpected end of input, expected delimiter", 0},
        ErrorCase{"fn(u8 u16)", "expected `,`", 4}, ErrorCase{"u8 u16", "unexpected token", 2},
        ErrorCase{"[u8; ]", "unexpected end of input, expected an expression", 1}));

std::string repeated(const std::string& piece, std::size_t n) {
    std::string out;
    // The full size is reserved first, so building a source of 100000 pieces does not reallocate
    // along the way.
    out.reserve(piece.size() * n);
    for (std::size_t i = 0; i < n; ++i) out += piece;
    return out;
}

// Types nested 100000 deep end in an error, not a stack overflow.
TEST(TypeDepth, DeepNestingIsAnError) {
    const std::string limit = "quorbet: syntax nested more than 256 levels deep is not supported";
    const std::size_t n = 100000;
    std::string angles;
    for (std::size_t i = 0; i < n; ++i) angles += "Vec<";
    angles += "u8" + std::string(n, '>');
    // The sources nest in different ways: argument lists, references, pointers, parentheses and
    // slices. Angle brackets, & and * are plain puncts that open no group, so for those the limit
    // has to come from the type parser. The 300 parentheses go only a little past 256, which tests
    // the limit close to its edge.
    for (const std::string& source : {angles, std::string(n, '&') + "u8", repeated("*const ", n) + "u8",
                                      std::string(300, '(') + "u8" + std::string(300, ')'),
                                      "Box<" + std::string(n, '[') + std::string(n, ']') + ">"}) {
        LexOptions options;
        // Positional spans number the tokens, in the way the other tests here expect from lexed().
        // The lexer is called directly so that its error can be looked at instead of ending the
        // test.
        options.positional = true;
        const LexOutput lexed_source = lex(to_str(source), options);
        if (lexed_source.error) continue;  // the lexer may refuse the deepest groups itself
        try {
            (void)parse_all(lexed_source.tokens);
            ADD_FAILURE() << "parsed " << source.substr(0, 20);
        } catch (const ParseFailure& f) {
            // The source can be hundreds of thousands of bytes long, so only its first 20 are
            // shown on failure.
            EXPECT_EQ(f.error().message, limit) << source.substr(0, 20);
        }
    }
}

TEST(TypeDepth, NestingUpToTheLimitParses) {
    std::string source;
    // A hundred levels stay under the 256 that the error message names, so the depth check must
    // not refuse them, and each of the hundred closing > has to end exactly one list for the round
    // trip to match.
    for (int i = 0; i < 100; ++i) source += "Vec<";
    source += "u8" + std::string(100, '>');
    const TokenStream input = lexed(source);
    TokenStream out;
    to_tokens(parse_all(input), out);
    EXPECT_EQ(out, input);
}

}  // namespace
