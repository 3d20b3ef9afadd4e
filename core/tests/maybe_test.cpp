// The engine's optional value: presence after each operation, comparison, that every
// value built is destroyed exactly once, and that a throwing copy changes nothing.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "base/maybe.hpp"
#include "tracked.hpp"

namespace quorbet {
namespace {

TEST(Maybe, EmptyOrHoldingAndComparedAsStdOptionalIs) {
    const Maybe<std::string> none;
    const Maybe<std::string> also_none = nothing;
    const Maybe<std::string> text = "abc";  // converts through std::string
    EXPECT_FALSE(none.has_value());
    EXPECT_FALSE(static_cast<bool>(also_none));
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, "abc");
    EXPECT_EQ(text->size(), 3u);
    EXPECT_TRUE(none == nothing);
    EXPECT_TRUE(text != nothing);
    EXPECT_TRUE(none == also_none);
    EXPECT_TRUE(text == Maybe<std::string>("abc"));
    EXPECT_TRUE(text != Maybe<std::string>("abd"));
    EXPECT_TRUE(text != none);
}

TEST(Maybe, EveryOperationDestroysWhatItBuilt) {
    int live = 0;
    {
        Maybe<Tracked> a = Tracked(&live, 1);
        EXPECT_EQ(live, 1);
        Maybe<Tracked> b(a);
        Maybe<Tracked> c(std::move(b));  // the moved-from value lives on in b
        EXPECT_EQ(live, 3);
        b = nothing;
        EXPECT_FALSE(b.has_value());
        EXPECT_EQ(live, 2);
        b = a;  // copy into an empty one
        EXPECT_EQ(b->value, 1);
        c = Maybe<Tracked>();  // move an empty one over a value
        EXPECT_FALSE(c.has_value());
        EXPECT_EQ(live, 2);
        const Maybe<Tracked>& same = a;
        a = same;  // self-assignment keeps the value
        EXPECT_EQ(a->value, 1);
        a.emplace(&live, 4);
        EXPECT_EQ(a->value, 4);
        EXPECT_EQ(live, 2);
        a.reset();
        a.reset();
        EXPECT_EQ(live, 1);
        Tracked taken = *std::move(b);
        EXPECT_EQ(taken.value, 1);
        EXPECT_EQ(live, 2);
    }
    EXPECT_EQ(live, 0);
}

TEST(Maybe, ThrowingCopyAssignmentLeavesTheTargetAsItWas) {
    int live = 0;
    {
        Maybe<Tracked> target = Tracked(&live, 1);
        const Maybe<Tracked> source = Tracked(&live, 2, true);
        EXPECT_THROW(target = source, std::runtime_error);
        ASSERT_TRUE(target.has_value());
        EXPECT_EQ(target->value, 1);
        EXPECT_EQ(live, 2);
    }
    EXPECT_EQ(live, 0);
}

}  // namespace
}  // namespace quorbet
