// The type-parameter search on parsed types: which of the declared `T` and `U` each
// type form uses, identifiers, and collecting over a sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "base/maybe.hpp"
#include "syntax/cursor.hpp"
#include "syntax/derive_input.hpp"
#include "syntax/ty.hpp"
#include "usage/options.hpp"
#include "usage/type_params.hpp"
#include "base/vec.hpp"

#include "type_test_support.hpp"

namespace quorbet::usage {
namespace {

using syntax::IdentNode;
using syntax::TypeNode;

// `__G( ... )` in the text becomes an invisible group.
TypeNode parse(std::string_view text) {
    const syntax::TokenStream tokens = syntax::type_testing::with_groups(text);
    syntax::Cursor c(tokens);
    TypeNode ty = syntax::parse_type(c);
    // The whole text must be consumed, or a case whose tail the parser left unread could still
    // pass on the part it did read. The text is in the message because many cases go through here.
    EXPECT_TRUE(c.at_end()) << text;
    return ty;
}

// The raw prefix is a flag and not part of the name, so `r#T` is built as ident("T", true).
IdentNode ident(std::string_view name, bool raw = false) {
    // A span no parsed token has: equality must ignore spans.
    return IdentNode{syntax::Token::ident(to_str(name), syntax::Span{9999}, raw)};
}

// Results of uses_type_params point into the set they were given, so a caller keeps this one in a
// local that outlives them.
IdentSet declared_t_u() { return IdentSet{ident("T"), ident("U")}; }

// The sorted names of a result, after checking that each member points into `declared`.
quorbet::Vec<std::string> names(const IdentRefSet& used, const IdentSet& declared) {
    quorbet::Vec<std::string> out;
    for (const IdentNode* id : used) {
        // Addresses are compared, not values: an identifier taken from the parsed type would be
        // equal to the declared one but live elsewhere.
        EXPECT_EQ(declared.find(*id), id) << id->text() << " is not a declared member";
        out.emplace_back(to_std(id->text()));
    }
    // Sorting makes the comparison independent of the order in which the set yields its members.
    std::sort(out.begin(), out.end());
    return out;
}

// `used` is compared as a whole list with the output of names(), so it must be sorted and name
// each parameter once: `(T, T, U)` expects T, U.
struct Case {
    const char* type;
    Purpose purpose;
    quorbet::Vec<std::string> used;
};

constexpr Purpose kBounds = Purpose::ImplBounds;
constexpr Purpose kQSelf = Purpose::WithQualifiedSelf;

TEST(UsageTypeParams, EachTypeFormUsesTheDeclaredParametersItMentions) {
    // A path counts through its first segment, and only without a leading `::`: `T::Item` uses T,
    // while `::T` and `a::T` use nothing. Generic arguments are searched in every segment, so
    // `a::b<T>::c<U>` uses both. Array lengths, const blocks and macro arguments add nothing. For
    // `<T as U>::Name` the trait path gives U under either purpose, and T joins it only with
    // kQSelf.
    const quorbet::Vec<Case> cases = {
        {"Vec<T>", kBounds, {"T"}},
        {"T", kBounds, {"T"}},
        {"::T", kBounds, {}},
        {"a::T", kBounds, {}},
        {"T::Item", kBounds, {"T"}},
        {"U<T>", kBounds, {"T", "U"}},
        {"a::b<T>::c<U>", kBounds, {"T", "U"}},
        {"::std::vec::Vec<U>", kBounds, {"U"}},
        {"Option<&'a [U; 4]>", kBounds, {"U"}},
        {"&'a mut T", kBounds, {"T"}},
        {"*const T", kBounds, {"T"}},
        {"*mut [U]", kBounds, {"U"}},
        {"(T)", kBounds, {"T"}},
        {"__G(U)", kBounds, {"U"}},
        {"fn(T) -> U", kBounds, {"T", "U"}},
        {"fn(T)", kBounds, {"T"}},
        {"for<'a> unsafe extern \"C\" fn(x: &'a T, ...)", kBounds, {"T"}},
        {"Box<dyn Fn(T) -> U + 'static>", kBounds, {"T", "U"}},
        {"impl Into<T> + Send", kBounds, {"T"}},
        {"dyn for<'a> Tr<&'a U> + 'a", kBounds, {"U"}},
        {"<U as Trait>::Name", kBounds, {}},
        {"<U as Trait>::Name", kQSelf, {"U"}},
        {"<T as U>::Name", kBounds, {"U"}},
        {"<T as U>::Name", kQSelf, {"T", "U"}},
        {"<T>::Name", kBounds, {}},
        {"<T>::Name", kQSelf, {"T"}},
        {"Iterator<Item = T>", kBounds, {"T"}},
        {"Iterator<Item: Into<U>>", kBounds, {"U"}},
        {"Lending<Item<'a> = T>", kBounds, {"T"}},
        {"Tr<N = 3>", kBounds, {}},
        {"[u8; T]", kBounds, {}},
        {"Array<'a, 3>", kBounds, {}},
        {"Array<{ T }>", kBounds, {}},
        {"_", kBounds, {}},
        {"!", kBounds, {}},
        {"ty!(T)", kBounds, {}},
        {"(T, T, U)", kBounds, {"T", "U"}},
        {"(u8, String)", kBounds, {}},
        {"r#T", kBounds, {}},
        {"Vec<Vec<Vec<U>>>", kQSelf, {"U"}},
        // Starts follow their paths when syn's order moves the lifetimes first.
        {"A<T, 'a, U>", kBounds, {"T", "U"}},
        {"A<B<'b>, 'a, U<T, 'c>>", kBounds, {"T", "U"}},
        // `⟦[T]⟧::X` is `<[T]>::X`.
        {"__G([T])::X", kBounds, {}},
        {"__G([T])::X", kQSelf, {"T"}},
        {"__G(T)::X", kBounds, {"T"}},
        {"dyn ?Sized + __G(T)", kBounds, {"T"}},
        // A group's type is written apart; the starts before it stay where they are.
        {"A<T, __G(((?Sized)) + U)>", kBounds, {"T", "U"}},
    };
    // One set serves every case; the search and names() must get the same object for the address
    // check to hold.
    const IdentSet declared = declared_t_u();
    for (const Case& c : cases) {
        const TypeNode ty = parse(c.type);
        EXPECT_EQ(names(uses_type_params(ty, Options(c.purpose), declared), declared), c.used)
            << c.type << (c.purpose == kQSelf ? " with qualified selves" : "");
    }
}

TEST(UsageTypeParams, IdentifiersCompareByTextAndRawnessNotSpan) {
    // Only the raw T is declared, next to a plain U.
    const IdentSet declared{ident("T", true), ident("U")};
    EXPECT_EQ(declared.size(), 2u);
    EXPECT_EQ(IdentSet({ident("T"), ident("T")}).size(), 1u);
    const Options options(kBounds);
    // This result reads T, U whether or not the plain T matched, since names() drops the raw flag;
    // the search on plain `T` alone below settles that.
    EXPECT_EQ(names(uses_type_params(parse("(r#T, T, U)"), options, declared), declared),
              (quorbet::Vec<std::string>{"T", "U"}));
    const IdentRefSet used = uses_type_params(parse("T"), options, declared);
    EXPECT_TRUE(used.empty()) << "plain T must not match a raw r#T";
}

TEST(UsageTypeParams, SetsHoldTheSameMembersWhateverTheInsertionOrder) {
    // Four identifiers make three members: the second U is a duplicate, while raw and plain T stay
    // apart.
    const IdentSet a{ident("U"), ident("T", true), ident("T"), ident("U")};
    const IdentSet b{ident("T"), ident("U"), ident("T", true)};
    quorbet::Vec<std::string> members;
    for (const IdentNode& id : a) members.push_back((id.raw() ? "r#" : "") + to_std(id.text()));
    std::sort(members.begin(), members.end());
    // Uppercase sorts before lowercase in std::string order, so the raw name comes last.
    EXPECT_EQ(members, (quorbet::Vec<std::string>{"T", "U", "r#T"}));
    // Equal sizes, together with finding each member of b in a, show that the sets are the same.
    ASSERT_EQ(a.size(), b.size());
    for (const IdentNode& id : b) EXPECT_NE(a.find(id), nullptr) << id.text();
    EXPECT_EQ(a.find(ident("V")), nullptr);
}

TEST(UsageTypeParams, IdentifiersAndOptionalNodes) {
    const IdentSet declared = declared_t_u();
    const Options options(kBounds);
    EXPECT_EQ(uses_type_params(ident("U"), options, declared).size(), 1u);
    EXPECT_TRUE(uses_type_params(ident("V"), options, declared).empty());
    // An absent node yields an empty result, and a present one is searched like the type it holds.
    EXPECT_TRUE(uses_type_params(Maybe<TypeNode>(), options, declared).empty());
    EXPECT_EQ(uses_type_params(Maybe<TypeNode>(parse("T")), options, declared).size(), 1u);
}

TEST(UsageTypeParams, CollectingUnitesTheItemsResults) {
    const IdentSet declared = declared_t_u();
    const Options options(kBounds);
    const quorbet::Vec<TypeNode> none = {parse("u8"), parse("String")};
    // Two of the fields use T, yet the united result holds it once.
    const quorbet::Vec<TypeNode> fields = {parse("Vec<T>"), parse("u8"), parse("Option<T>")};
    EXPECT_TRUE(collect_type_params(none, options, declared).empty());
    EXPECT_EQ(names(collect_type_params(fields, options, declared), declared),
              (quorbet::Vec<std::string>{"T"}));

    // Under kBounds `<U as Tr>::X` adds nothing, so U comes from `&U` alone.
    const quorbet::Vec<TypeNode> both = {parse("T"), parse("<U as Tr>::X"), parse("&U")};
    const IdentSet cloned = collect_type_params_cloned(both, options, declared);
    EXPECT_EQ(cloned.size(), 2u);
    // A set counts an equal member at most once, so a sum of 2 means that both T and U are there.
    EXPECT_EQ(cloned.count(ident("T")) + cloned.count(ident("U")), 2u);
    EXPECT_NE(cloned.find(ident("T")), declared.find(ident("T"))) << "cloned set owns copies";

    // The left set is changed in place and returned by reference. It starts as T and gains U; the
    // T found on both sides points to the same declared member and stays single.
    IdentRefSet left = uses_type_params(parse("T"), options, declared);
    const IdentRefSet right = uses_type_params(parse("(T, U)"), options, declared);
    EXPECT_EQ(&union_in_place(left, right), &left);
    EXPECT_EQ(names(left, declared), (quorbet::Vec<std::string>{"T", "U"}));
}

TEST(UsageTypeParams, DeclaredSetHoldsOnlyTheTypeParameters) {
    // Of the four generics, the lifetime 'a and the const N are left out; the bound on T and the
    // default of U do not keep them from being declared.
    const syntax::ParseInputResult input = syntax::parse_derive_input(
        syntax::type_testing::lexed("struct S<'a, T: Clone, const N: usize, U = u8>(&'a T, U);"));
    // A failed parse ends the test here, before its generics are read.
    ASSERT_TRUE(input.errors.empty());
    const IdentSet declared = declared_type_params(input.node.generics);
    EXPECT_EQ(declared.size(), 2u);
    EXPECT_EQ(declared.count(ident("T")) + declared.count(ident("U")), 2u);
}

TEST(UsageOptions, OnlyWithQualifiedSelfIncludesTheQualifiedSelf) {
    EXPECT_FALSE(Options(Purpose::ImplBounds).include_type_path_qself());
    EXPECT_TRUE(Options(Purpose::WithQualifiedSelf).include_type_path_qself());
}

}  // namespace
}  // namespace quorbet::usage
