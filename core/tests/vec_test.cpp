// The engine's growable array: order after inserts and erases, growth that keeps the
// elements (and an argument taken from the array itself) or, when the new element's
// constructor throws, leaves the array as it was, checked access, and that
// every element built is destroyed exactly once, also when a copy throws half-way.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "base/out_of_range.hpp"
#include "tracked.hpp"
#include "base/vec.hpp"

namespace quorbet {
namespace {

TEST(Vec, InsertAndEraseKeepTheOrderOfTheRest) {
    Vec<std::string> v{"a", "d"};
    v.insert(v.begin() + 1, {"b", "c"});
    v.insert(v.end(), std::string("e"));
    v.insert(v.begin(), std::string("_"));
    EXPECT_EQ(v, (Vec<std::string>{"_", "a", "b", "c", "d", "e"}));
    v.erase(v.begin() + 1, v.begin() + 3);
    v.erase(v.begin());
    EXPECT_EQ(v, (Vec<std::string>{"c", "d", "e"}));
    EXPECT_NE(v, (Vec<std::string>{"c", "d"}));
}

TEST(Vec, GrowthKeepsTheElementsAndAnArgumentTakenFromTheVec) {
    Vec<std::string> v;
    for (int i = 0; i < 100; ++i) {
        // At every growth the argument lives in the storage being replaced.
        if (v.size() == v.capacity() && !v.empty()) {
            v.push_back(v.back());
            v.back() += "+";
        } else {
            v.push_back(std::to_string(i));
        }
    }
    ASSERT_EQ(v.size(), 100u);
    EXPECT_EQ(v[0], "0");
    EXPECT_EQ(v[4], "3+");  // grown at size 4: a copy of element 3
    EXPECT_EQ(v[99], "99");
}

TEST(Vec, AConstructorThrowingAsTheVecGrowsLeavesItAsItWas) {
    int live = 0;
    {
        Vec<Tracked> v;
        for (int i = 0; i < 3; ++i) v.emplace_back(&live, i);
        v.emplace_back(&live, 3, true);
        ASSERT_EQ(v.size(), v.capacity());
        const Tracked* storage = v.data();
        // The copy of the last element throws while the storage is being replaced.
        EXPECT_THROW(v.push_back(v.back()), std::runtime_error);
        EXPECT_EQ(v.size(), 4u);
        EXPECT_EQ(v.capacity(), 4u);
        EXPECT_EQ(v.data(), storage);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(v[static_cast<std::size_t>(i)].value, i);
        EXPECT_EQ(live, 4);
        v.emplace_back(&live, 4);
        EXPECT_EQ(v.size(), 5u);
        EXPECT_EQ(v[3].value, 3);
        EXPECT_EQ(live, 5);
    }
    EXPECT_EQ(live, 0);
}

TEST(Vec, CheckedAccessThrowsPastTheEnd) {
    const Vec<int> v(3, 7);
    EXPECT_EQ(v.at(2), 7);
    EXPECT_THROW((void)v.at(3), OutOfRange);
    EXPECT_THROW((void)Vec<int>().at(0), OutOfRange);
}

TEST(Vec, EveryElementIsDestroyedOnceThroughCopiesMovesAndAFailedCopy) {
    int live = 0;
    {
        Vec<Tracked> v;
        for (int i = 0; i < 9; ++i) v.emplace_back(&live, i);
        Vec<Tracked> copy(v);
        Vec<Tracked> moved(std::move(copy));
        copy = moved;
        moved.pop_back();
        moved.erase(moved.begin());
        EXPECT_EQ(live, 9 + 9 + 7);
        copy.clear();
        EXPECT_EQ(live, 9 + 7);

        // The third copy throws: the two already built are destroyed with it.
        Vec<Tracked> failing;
        failing.emplace_back(&live, 0);
        failing.emplace_back(&live, 1);
        failing.emplace_back(&live, 2, true);
        EXPECT_THROW({ const Vec<Tracked> c(failing); }, std::runtime_error);
        EXPECT_EQ(live, 9 + 7 + 3);
    }
    EXPECT_EQ(live, 0);
}

}  // namespace
}  // namespace quorbet
