// Tests of the type grammar: each form parses into the right node and prints back to
// the same tokens; how ambiguous input splits; invisible groups; errors; deep nesting.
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
using quorbet::get;
using quorbet::get_if;
using quorbet::holds_alternative;
using quorbet::to_str;
using namespace quorbet::syntax::type_testing;

std::string text_of(const TokenStream& t) { return to_std(t.to_string()); }

std::string describe(const TypeNode& t);
std::string describe(const PathNode& p);

std::string describe(const Punctuated<TypeParamBound>& bounds) {
    std::string out;
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        if (i > 0) out += " + ";
        const TypeParamBound& b = bounds.items[i];
        if (const auto* lt = get_if<LifetimeNode>(&b.value)) {
            out += "'" + to_std(lt->ident.text());
        } else if (const auto* v = get_if<TokenStream>(&b.value)) {
            out += "verbatim[" + text_of(*v) + "]";
        } else {
            const TraitBound& tb = get<TraitBound>(b.value);
            if (tb.paren) out += "(";
            if (tb.lifetimes) out += "for" + std::to_string(tb.lifetimes->lifetimes.size()) + " ";
            if (tb.maybe) out += "?";
            out += describe(tb.path);
            if (tb.paren) out += ")";
        }
    }
    if (bounds.trailing()) out += " +";
    return out;
}

std::string describe(const GenericArgument& a) {
    if (const auto* lt = get_if<LifetimeNode>(&a.value)) return "'" + to_std(lt->ident.text());
    if (const auto* ty = get_if<Box<TypeNode>>(&a.value)) return describe(**ty);
    if (const auto* e = get_if<ExprNode>(&a.value)) return "const[" + text_of(e->tokens) + "]";
    if (const auto* at = get_if<AssocType>(&a.value))
        return to_std(at->ident.text()) + (at->generics ? "<..>" : "") + "=" + describe(*at->ty);
    if (const auto* ac = get_if<AssocConst>(&a.value))
        return to_std(ac->ident.text()) + "=const[" + text_of(ac->value.tokens) + "]";
    const Constraint& c = get<Constraint>(a.value);
    return to_std(c.ident.text()) + ":" + describe(c.bounds);
}

std::string describe(const PathNode& p) {
    std::string out = p.leading_colon ? "::" : "";
    for (std::size_t i = 0; i < p.segments.size(); ++i) {
        const PathSegment& s = p.segments.items[i];
        if (i > 0) out += "::";
        out += std_view(s.ident.token.display_text());
        if (const auto* a = get_if<AngleBracketedArgs>(&s.arguments)) {
            out += a->colon2 ? "::<" : "<";
            for (std::size_t k = 0; k < a->args.size(); ++k)
                out += (k ? ", " : "") + describe(a->args.items[k]);
            out += ">";
        } else if (const auto* f = get_if<ParenthesizedArgs>(&s.arguments)) {
            out += "(";
            for (std::size_t k = 0; k < f->inputs.size(); ++k)
                out += (k ? ", " : "") + describe(f->inputs.items[k]);
            out += ")";
            if (f->output.ty) out += " -> " + describe(*f->output.ty);
        }
    }
    return out;
}

struct Describer {
    std::string operator()(const TypePath& t) const {
        if (!t.qself) return describe(t.path);
        return "qself(" + describe(*t.qself->ty) + " pos" + std::to_string(t.qself->position) + ") " +
               describe(t.path);
    }
    std::string operator()(const TypeReference& t) const {
        return std::string("&") + (t.lifetime ? "'" + to_std(t.lifetime->ident.text()) + " " : "") +
               (t.mutability ? "mut " : "") + describe(*t.elem);
    }
    std::string operator()(const TypePtr& t) const {
        return "*" + to_std(t.const_or_mut.text) + " " + describe(*t.elem);
    }
    std::string operator()(const TypeSlice& t) const { return "[" + describe(*t.elem) + "]"; }
    std::string operator()(const TypeArray& t) const {
        return "[" + describe(*t.elem) + "; " + text_of(t.len.tokens) + "]";
    }
    std::string operator()(const TypeTuple& t) const {
        std::string out = "tuple(";
        for (std::size_t i = 0; i < t.elems.size(); ++i) out += (i ? ", " : "") + describe(t.elems.items[i]);
        return out + ")";
    }
    std::string operator()(const TypeParen& t) const { return "paren(" + describe(*t.elem) + ")"; }
    std::string operator()(const TypeGroup& t) const { return "group(" + describe(*t.elem) + ")"; }
    std::string operator()(const Box<TypeBareFn>& boxed) const {
        const TypeBareFn& t = *boxed;
        std::string out = "fn";
        if (t.lifetimes) out += " for" + std::to_string(t.lifetimes->lifetimes.size());
        if (t.unsafety) out += " unsafe";
        if (t.extern_token) out += " extern";
        if (t.abi) out += std_view(" " + t.abi->text);
        out += "(";
        for (std::size_t i = 0; i < t.inputs.size(); ++i) {
            const BareFnArg& a = t.inputs.items[i];
            out += (i ? ", " : "") + (a.attrs.empty() ? std::string() : "#") +
                   (a.name ? to_std(a.name->text()) + ": " : "") + describe(*a.ty);
        }
        if (t.variadic)
            out += std::string(t.inputs.empty() ? "" : ", ") + (t.variadic->name ? "named " : "") + "...";
        out += ")";
        if (t.output.ty) out += " -> " + describe(*t.output.ty);
        return out;
    }
    std::string operator()(const TypeImplTrait& t) const { return "impl " + describe(t.bounds); }
    std::string operator()(const TypeTraitObject& t) const {
        return (t.dyn_token ? "dyn " : "bare ") + describe(t.bounds);
    }
    std::string operator()(const TypeNever&) const { return "!"; }
    std::string operator()(const TypeInfer&) const { return "_"; }
    std::string operator()(const TypeMacro& t) const {
        return "macro " + describe(t.path) + "!" + text_of(t.group);
    }
    std::string operator()(const TypeVerbatim& t) const { return "verbatim[" + text_of(t.tokens) + "]"; }
};

std::string describe(const TypeNode& t) { return visit(Describer{}, t.value); }

TypeNode parse_all(const TokenStream& tokens) {
    Cursor c(tokens);
    TypeNode ty = parse_type(c);
    if (!c.at_end()) c.fail_here("unexpected token");
    return ty;
}

struct FormCase {
    const char* source;
    const char* shape;
};

class TypeForms : public testing::TestWithParam<FormCase> {};

TEST_P(TypeForms, ParsesAndPrintsBack) {
    const TokenStream input = lexed(GetParam().source);
    try {
        const TypeNode ty = parse_all(input);
        EXPECT_EQ(describe(ty), GetParam().shape) << GetParam().source;
        TokenStream out;
        to_tokens(ty, out);
        EXPECT_EQ(out, input) << GetParam().source << "\n printed: " << text_of(out);
    } catch (const ParseFailure& f) {
        ADD_FAILURE() << GetParam().source << ": " << f.error().message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, TypeForms,
    testing::Values(
        FormCase{"u8", "u8"}, FormCase{"::std::vec::Vec<T>", "::std::vec::Vec<T>"},
        FormCase{"crate::a::B", "crate::a::B"}, FormCase{"self::a", "self::a"},
        FormCase{"super::super::a", "super::super::a"}, FormCase{"Self", "Self"},
        FormCase{"Self::Item", "Self::Item"}, FormCase{"r#type::r#fn", "r#type::r#fn"},
        FormCase{"x::try::y", "x::try::y"},
        FormCase{"Vec::<u8>", "Vec::<u8>"},
        FormCase{"Foo<'a, T, 3, {N + 1}, true, 'c'>",
                 "Foo<'a, T, const[3], const[{ N + 1 }], const[true], const['c']>"},
        FormCase{"Iter<Item = u8, Item<'b> = T, N = 3, M = {2}, Item: Clone + 'a, X:>",
                 "Iter<Item=u8, Item<..>=T, N=const[3], M=const[{ 2 }], Item:Clone + 'a, X:>"},
        FormCase{"HashMap<K, Vec<Vec<V>>>", "HashMap<K, Vec<Vec<V>>>"},
        FormCase{"Fn(u8, u16) -> bool", "Fn(u8, u16) -> bool"},
        FormCase{"a::FnMut()", "a::FnMut()"},
        FormCase{"<T as Trait>::Name", "qself(T pos1) Trait::Name"},
        FormCase{"<T>::Name", "qself(T pos0) ::Name"},
        FormCase{"<Vec<T> as a::Into<u8>>::Name::Deeper<X>",
                 "qself(Vec<T> pos2) a::Into<u8>::Name::Deeper<X>"},
        FormCase{"<F as FnOnce(u8) -> u16>::Output", "qself(F pos1) FnOnce(u8) -> u16::Output"},
        FormCase{"<<T as A>::B as C>::D", "qself(qself(T pos1) A::B pos1) C::D"}));

INSTANTIATE_TEST_SUITE_P(
    Compound, TypeForms,
    testing::Values(
        FormCase{"&'a mut T", "&'a mut T"}, FormCase{"&T", "&T"}, FormCase{"&&'static str", "&&'static str"},
        FormCase{"*const T", "*const T"}, FormCase{"*mut [u8]", "*mut [u8]"}, FormCase{"[u8]", "[u8]"},
        FormCase{"[u8; 4]", "[u8; 4]"}, FormCase{"[u8; N * 2]", "[u8; N * 2]"},
        FormCase{"[[u8; 2]; 3]", "[[u8; 2]; 3]"}, FormCase{"()", "tuple()"}, FormCase{"(u8,)", "tuple(u8)"},
        FormCase{"(u8, u16)", "tuple(u8, u16)"}, FormCase{"(u8, u16,)", "tuple(u8, u16)"},
        FormCase{"(u8)", "paren(u8)"}, FormCase{"!", "!"}, FormCase{"_", "_"},
        FormCase{"Option<!>", "Option<!>"}));

INSTANTIATE_TEST_SUITE_P(
    FnPointers, TypeForms,
    testing::Values(
        FormCase{"fn()", "fn()"}, FormCase{"fn(u8) -> u8", "fn(u8) -> u8"},
        FormCase{"for<'a> unsafe extern \"C\" fn(a: &'a u8, _: u16, ...) -> R",
                 "fn for1 unsafe extern \"C\"(a: &'a u8, _: u16, ...) -> R"},
        FormCase{"extern fn()", "fn extern()"},
        FormCase{"unsafe extern \"C\" fn(x: u8, args: ...)", "fn unsafe extern \"C\"(x: u8, named ...)"},
        FormCase{"extern \"C\" fn(...)", "fn extern \"C\"(...)"},
        FormCase{"fn(#[attr] x: u8, y: a::B)", "fn(#x: u8, y: a::B)"},
        FormCase{"fn(mut self)", "fn(verbatim[mut self])"}, FormCase{"fn(self)", "fn(self)"},
        FormCase{"fn() -> fn() -> u8", "fn() -> fn() -> u8"}));

INSTANTIATE_TEST_SUITE_P(
    Bounds, TypeForms,
    testing::Values(
        FormCase{"impl Iterator<Item = u8> + 'a", "impl Iterator<Item=u8> + 'a"},
        FormCase{"impl Trait + use<'a, T>", "impl Trait + verbatim[use <'a , T >]"},
        FormCase{"impl const Trait", "impl verbatim[const Trait]"},
        FormCase{"dyn Trait", "dyn Trait"},
        FormCase{"dyn for<'a> Fn(&'a u8) + Send + 'static", "dyn for1 Fn(&'a u8) + Send + 'static"},
        FormCase{"dyn ?Sized + Tr", "dyn ?Sized + Tr"}, FormCase{"dyn (Tr) + Send", "dyn (Tr) + Send"},
        FormCase{"Box<dyn Fn(u8) -> u8 + Send>", "Box<dyn Fn(u8) -> u8 + Send>"},
        FormCase{"Box<Trait + Send>", "Box<bare Trait + Send>"},
        FormCase{"Box<Fn(u8) + Send>", "Box<bare Fn(u8) + Send>"},
        FormCase{"Box<'a + Trait>", "Box<bare 'a + Trait>"},
        FormCase{"Box<(Trait) + Send>", "Box<bare (Trait) + Send>"},
        FormCase{"Box<(for<'a> Tr<'a>) + Send>", "Box<bare (for1 Tr<'a>) + Send>"},
        FormCase{"(?Sized)", "bare (?Sized)"}, FormCase{"(?Sized) + Send", "bare (?Sized) + Send"},
        FormCase{"('a + Trait)", "paren(bare 'a + Trait)"},
        FormCase{"(dyn A + B)", "paren(dyn A + B)"},
        FormCase{"Box<dyn A +>", "Box<dyn A +>"},
        FormCase{"for<'a> Tr<'a>", "bare for1 Tr<'a>"}));

INSTANTIATE_TEST_SUITE_P(
    MacrosAndVerbatim, TypeForms,
    testing::Values(FormCase{"ty!(u8)", "macro ty!( u8 )"}, FormCase{"a::m![x, y]", "macro a::m![ x , y ]"},
                    FormCase{"m! {}", "macro m!{ }"}, FormCase{"Vec<m!()>", "Vec<macro m!( )>"},
                    FormCase{"unsafe<'a> &'a u8", "verbatim[unsafe <'a > &'a u8]"},
                    FormCase{"dyn* Trait", "verbatim[dyn * Trait]"},
                    FormCase{"builtin # type_ascribe(x, u8)", "verbatim[builtin # type_ascribe ( x , u8 )]"}));

// `>>`, `>=` and `>>=` come as separate puncts; each `>` closes one list.
TEST(TypeSplits, JointClosingAngles) {
    const TokenStream input = lexed("A<B<C>>=");
    Cursor c(input);
    const TypeNode ty = parse_type(c);
    EXPECT_EQ(describe(ty), "A<B<C>>");
    ASSERT_FALSE(c.at_end());
    EXPECT_TRUE(c.peek().is_punct('='));
}

// syn prints a precise capture's lifetimes first, as it does generics.
TEST(TypeSplits, PreciseCaptureLifetimesFirst) {
    const TypeNode ty = parse_all(lexed("impl Tr + use<T, 'a, U>"));
    TokenStream out;
    to_tokens(ty, out);
    EXPECT_EQ(out.to_string(), "impl Tr + use < 'a , T , U >");
}

// After `&` and `*` a `+` ends the type; `(T) + Send` needs a plus-allowing context.
TEST(TypeSplits, PlusAfterReferenceEndsTheType) {
    const TokenStream input = lexed("&dyn A + B");
    Cursor c(input);
    EXPECT_EQ(describe(parse_type(c)), "&dyn A");
    EXPECT_TRUE(c.peek_punct('+'));

    const TokenStream paren = lexed("(Tr) + Send");
    Cursor d(paren);
    EXPECT_EQ(describe(parse_type(d, AllowPlus::No)), "paren(Tr)");
    EXPECT_TRUE(d.peek_punct('+'));
}

TEST(TypeSplits, FnReturnTypeTakesNoPlus) {
    const TokenStream input = lexed("fn() -> A + B");
    Cursor c(input);
    EXPECT_EQ(describe(parse_type(c)), "fn() -> A");
    EXPECT_TRUE(c.peek_punct('+'));
}

TEST(TypeSplits, LessOrEqualIsNotArguments) {
    const TokenStream input = lexed("A<=B");
    Cursor c(input);
    EXPECT_EQ(describe(parse_type(c)), "A");
    EXPECT_TRUE(c.peek_punct('<'));
}

// As syn does: `Fn::()` loses its `::`, and `Fn<>()` trades the empty `<>` for `()`.
TEST(TypeSplits, ParenthesizedArgumentsReplaceEmptyOnes) {
    for (const char* source : {"dyn Fn::(u8)", "dyn Fn<>(u8)"}) {
        const TypeNode ty = parse_all(lexed(source));
        EXPECT_EQ(describe(ty), "dyn Fn(u8)") << source;
        TokenStream out;
        to_tokens(ty, out);
        EXPECT_EQ(out.to_string(), "dyn Fn ( u8 )") << source;
    }
}

// `$crate` arrives from the compiler as one identifier.
TEST(TypePaths, DollarCrateSegment) {
    TokenStream input;
    input.push_ident("$crate", Span{1});
    input.push_punct(':', Spacing::Joint, Span{2});
    input.push_punct(':', Spacing::Alone, Span{3});
    input.push_ident("Thing", Span{4});
    const TypeNode ty = parse_all(input);
    EXPECT_EQ(describe(ty), "$crate::Thing");
    TokenStream out;
    to_tokens(ty, out);
    EXPECT_EQ(out, input);
}

// An invisible group from a macro fragment (`$t:ty`), built around `inner`.
TokenStream grouped(std::string_view inner, std::string_view after = "") {
    TokenStream out;
    out.open(Delimiter::None, Span{100});
    out.append(lexed(inner));
    out.close();
    out.append(lexed(after));
    return out;
}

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

INSTANTIATE_TEST_SUITE_P(
    Types, InvisibleGroups,
    testing::Values(GroupCase{"Vec<u8>", "", "group(Vec<u8>)"}, GroupCase{"&'a T", "", "group(&'a T)"},
                    GroupCase{"T", "::Item", "T::Item"}, GroupCase{"a::T", "::Item<u8>", "a::T::Item<u8>"},
                    GroupCase{"[u8]", "::Item", "qself([u8] pos0) ::Item"},
                    GroupCase{"Vec", "<u8>", "Vec<u8>"}, GroupCase{"Vec", "::<u8>::new", "Vec::<u8>::new"},
                    GroupCase{"dyn A + B", "", "group(dyn A + B)"}));

TEST(InvisibleGroups, GroupInsideTypesAndBounds) {
    TokenStream input = lexed("Option<");
    input.append(grouped("u8"));
    input.append(lexed(">"));
    EXPECT_EQ(describe(parse_all(input)), "Option<group(u8)>");

    TokenStream bound = lexed("dyn ");
    bound.append(grouped("Clone"));
    bound.append(lexed("+ Send"));
    EXPECT_EQ(describe(parse_all(bound)), "dyn Clone + Send");

    // A literal or a block is read through its groups, which are then gone.
    TokenStream constant = lexed("A<");
    constant.append(grouped("3"));
    constant.append(lexed(","));
    constant.append(grouped("{ N }"));
    constant.append(lexed(">"));
    EXPECT_EQ(describe(parse_all(constant)), "A<const[3], const[{ N }]>");
}

// A literal const argument is read through invisible groups wherever they sit, a `-`
// included, and the groups are gone; when a group goes on after the literal the
// argument is an expression that keeps its group.
TEST(InvisibleGroups, LiteralConstArgumentsAcrossGroups) {
    const struct {
        const char* src;
        const char* shape;
    } cases[] = {
        {"A<⟦3⟧>", "A<const[3]>"},
        {"A<⟦⟦3⟧⟧, u8>", "A<const[3], u8>"},
        {"A<-⟦1⟧>", "A<const[- 1]>"},
        {"A<⟦-⟧1>", "A<const[- 1]>"},
        {"A<⟦-⟦2.5⟧⟧>", "A<const[- 2.5]>"},
        {"A<⟦true⟧, ⟦'c'⟧>", "A<const[true], const['c']>"},
        {"A<N = -⟦1⟧>", "A<N=const[- 1]>"},
        {"A<⟦1 + 2⟧>", "A<const[⟦ 1 + 2 ⟧]>"},
    };
    for (const auto& c : cases) {
        const TokenStream input = quorbet::syntax::item_testing::lex_marked(c.src);
        EXPECT_EQ(describe(parse_all(input)), c.shape) << c.src;
    }
}

// A group whose path already has arguments stays a group; the `<` is left over.
TEST(InvisibleGroups, GroupWithArgumentsTakesNoMore) {
    const TokenStream input = grouped("Vec<u8>", "<u8>");
    Cursor c(input);
    EXPECT_EQ(describe(parse_type(c)), "group(Vec<u8>)");
    EXPECT_TRUE(c.peek_punct('<'));
}

// A `$p:path` fragment is read through, and more segments may follow it.
TEST(InvisibleGroups, PathFragmentsLoseTheirGroup) {
    TokenStream input = lexed("<T as ");
    input.append(grouped("a::Tr", ">::X"));
    EXPECT_EQ(describe(parse_all(input)), "qself(T pos2) a::Tr::X");

    const TokenStream path = grouped("a::b", "::c<u8>");
    Cursor c(path);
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
    const struct {
        const char* src;
        const char* shape;
        const char* printed;
    } read[] = {
        {"fn(⟦x⟧: u8)", "fn(x: u8)", "fn ( x : u8 )"},
        {"fn(⟦_⟧: u8, ⟦⟦y⟧⟧: ⟦u16⟧)", "fn(_: u8, y: group(u16))", "fn ( _ : u8 , y : ⟦ u16 ⟧ )"},
        {"unsafe extern \"C\" fn(x: u8, ⟦args⟧: ...)", "fn unsafe extern \"C\"(x: u8, named ...)",
         "unsafe extern \"C\" fn ( x : u8 , args : ... )"},
        // Type fragments stay types.
        {"fn(⟦u8⟧, ⟦a::B⟧)", "fn(group(u8), group(a::B))", "fn ( ⟦ u8 ⟧ , ⟦ a :: B ⟧ )"},
    };
    for (const auto& c : read) {
        const TypeNode ty = parse_all(quorbet::syntax::item_testing::lex_marked(c.src));
        EXPECT_EQ(describe(ty), c.shape) << c.src;
        TokenStream out;
        to_tokens(ty, out);
        EXPECT_EQ(text_of(out), c.printed) << c.src;
    }
    for (const char* src : {"fn(⟦(a, b)⟧: u8)", "fn(u8, ⟦mut x⟧: u8)", "fn(mut x: u8)", "fn(&x: u8)", "fn(&&x: u8)"}) {
        try {
            (void)parse_all(quorbet::syntax::item_testing::lex_marked(src));
            ADD_FAILURE() << "parsed: " << src;
        } catch (const ParseFailure& f) {
            EXPECT_TRUE(f.error().reported_by_rustc) << src;
            EXPECT_EQ(f.error().message, "patterns aren't allowed in function pointer types") << src;
        }
    }
}

TEST(InvisibleGroups, QualifiedSelfFromGroupGetsGroupSpan) {
    const TypeNode ty = parse_all(grouped("[u8]", "::Item"));
    const auto& tp = get<TypePath>(ty.value);
    ASSERT_TRUE(tp.qself);
    EXPECT_EQ(tp.qself->lt.span, Span{100});
    TokenStream out;
    to_tokens(ty, out);
    EXPECT_EQ(text_of(out), "< [ u8 ] > :: Item");
}

TEST(TypeNodes, KeyChildren) {
    const TypeNode r = parse_all(lexed("&'a mut [u8; 4]"));
    const auto& ref = get<TypeReference>(r.value);
    ASSERT_TRUE(ref.lifetime);
    EXPECT_EQ(ref.lifetime->ident.text(), "a");
    ASSERT_TRUE(ref.mutability);
    const auto& arr = get<TypeArray>(ref.elem->value);
    EXPECT_EQ(text_of(arr.len.tokens), "4");

    const TypeNode q = parse_all(lexed("<T as Tr>::Out"));
    const auto& tp = get<TypePath>(q.value);
    ASSERT_TRUE(tp.qself && tp.qself->as_token);
    EXPECT_EQ(tp.qself->position, 1u);
    EXPECT_EQ(describe(*tp.qself->ty), "T");
    ASSERT_EQ(tp.path.segments.size(), 2u);
    EXPECT_FALSE(tp.path.leading_colon);
}

TEST(TypeNodes, SpanRangeIsFirstAndLastToken) {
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
        ADD_FAILURE() << "parsed: " << GetParam().source;
    } catch (const ParseFailure& f) {
        EXPECT_EQ(f.error().message, GetParam().message) << GetParam().source;
        EXPECT_EQ(f.error().span.first, Span{GetParam().span}) << GetParam().source;
    }
}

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
    for (const std::string& source : {angles, std::string(n, '&') + "u8", repeated("*const ", n) + "u8",
                                      std::string(300, '(') + "u8" + std::string(300, ')'),
                                      "Box<" + std::string(n, '[') + std::string(n, ']') + ">"}) {
        LexOptions options;
        options.positional = true;
        const LexOutput lexed_source = lex(to_str(source), options);
        if (lexed_source.error) continue;  // the lexer may refuse the deepest groups itself
        try {
            (void)parse_all(lexed_source.tokens);
            ADD_FAILURE() << "parsed " << source.substr(0, 20);
        } catch (const ParseFailure& f) {
            EXPECT_EQ(f.error().message, limit) << source.substr(0, 20);
        }
    }
}

TEST(TypeDepth, NestingUpToTheLimitParses) {
    std::string source;
    for (int i = 0; i < 100; ++i) source += "Vec<";
    source += "u8" + std::string(100, '>');
    const TokenStream input = lexed(source);
    TokenStream out;
    to_tokens(parse_all(input), out);
    EXPECT_EQ(out, input);
}

}  // namespace
