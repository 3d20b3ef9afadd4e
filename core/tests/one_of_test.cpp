// The tagged union of syntax nodes: which form it holds after each operation, that
// every form built is destroyed exactly once, and what a throwing constructor leaves.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "base/abandon.hpp"
#include "base/one_of.hpp"
#include "tracked.hpp"

namespace quorbet::syntax {
namespace {

// Throws from its constructor when asked to.
struct Fragile {
    explicit Fragile(bool fail) {
        if (fail) throw std::runtime_error("no");
    }
};

using Forms = OneOf<std::string, Tracked, Fragile>;

TEST(OneOf, DefaultHoldsTheFirstFormValueInitialized) {
    const OneOf<int, std::string> v;
    EXPECT_EQ(v.index(), 0u);
    ASSERT_NE(get_if<int>(&v), nullptr);
    EXPECT_EQ(*get_if<int>(&v), 0);
    EXPECT_EQ(get_if<std::string>(&v), nullptr);
}

TEST(OneOf, ReadsOnlyTheFormItHolds) {
    int live = 0;
    const Forms v{Tracked(&live, 7)};
    EXPECT_EQ(v.index(), 1u);
    EXPECT_TRUE(holds_alternative<Tracked>(v));
    EXPECT_FALSE(holds_alternative<std::string>(v));
    EXPECT_EQ(get<Tracked>(v).value, 7);
    EXPECT_EQ(get_if<std::string>(&v), nullptr);
    EXPECT_THROW((void)get<std::string>(v), BrokenInvariant);
}

TEST(OneOf, EveryOperationDestroysWhatItBuilt) {
    int live = 0;
    {
        Forms a{Tracked(&live, 1)};
        Forms b(a);  // copy
        EXPECT_EQ(live, 2);
        Forms c(std::move(b));  // move: the moved-from form stays alive until b goes
        EXPECT_EQ(live, 3);
        b = std::string("text");  // replaces a Tracked with a string
        EXPECT_EQ(live, 2);
        EXPECT_EQ(get<std::string>(b), "text");
        b = a;  // copy assignment across forms
        EXPECT_EQ(get<Tracked>(b).value, 1);
        EXPECT_EQ(live, 3);
        c = Forms(std::string("other"));  // move assignment across forms
        EXPECT_EQ(live, 2);
        const Forms& same = a;
        a = same;  // self-assignment keeps the value
        EXPECT_EQ(get<Tracked>(a).value, 1);
        a.emplace<Tracked>(&live, 5);
        EXPECT_EQ(get<Tracked>(a).value, 5);
        EXPECT_EQ(live, 2);
    }
    EXPECT_EQ(live, 0);
}

TEST(OneOf, ThrowingEmplaceKeepsTheOldForm) {
    int live = 0;
    {
        Forms v{Tracked(&live, 3)};
        EXPECT_THROW(v.emplace<Fragile>(true), std::runtime_error);
        ASSERT_TRUE(holds_alternative<Tracked>(v));
        EXPECT_EQ(get<Tracked>(v).value, 3);
        EXPECT_EQ(live, 1);
        v.emplace<Fragile>(false);
        EXPECT_TRUE(holds_alternative<Fragile>(v));
        EXPECT_EQ(live, 0);
    }
    EXPECT_EQ(live, 0);
}

TEST(OneOf, VisitCallsWithTheHeldForm) {
    struct Describe {
        std::string operator()(const std::string& s) const { return "string " + s; }
        std::string operator()(int n) const { return "int " + std::to_string(n); }
    };
    const OneOf<int, std::string> number{4};
    const OneOf<int, std::string> text{std::string("x")};
    EXPECT_EQ(visit(Describe{}, number), "int 4");
    EXPECT_EQ(visit(Describe{}, text), "string x");
}

}  // namespace
}  // namespace quorbet::syntax
