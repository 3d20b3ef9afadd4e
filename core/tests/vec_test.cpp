// The engine's growable array: order after inserts and erases, growth that keeps the
// elements (and an argument taken from the array itself) or, when the new element's
// constructor throws, leaves the array as it was, checked access, that
// every element built is destroyed exactly once, also when a copy throws half-way, and
// which element types are relocated as bytes and which through their move constructor.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "base/maybe.hpp"
#include "base/abandon.hpp"
#include "base/string.hpp"
#include "syntax/token.hpp"
#include "tracked.hpp"
#include "base/vec.hpp"

namespace quorbet {

// Knows its own address, so that relocating it as bytes would be seen: it opts out.
struct SelfAware {
    const SelfAware* self;
    int value;

    explicit SelfAware(int v) : self(this), value(v) {}
    SelfAware(const SelfAware& other) : self(this), value(other.value) {}
    SelfAware(SelfAware&& other) noexcept : self(this), value(other.value) {}
    SelfAware& operator=(const SelfAware& other) {
        value = other.value;
        return *this;
    }
    ~SelfAware() { self = nullptr; }
};
std::false_type moves_as_bytes(const SelfAware*);

// An engine type relocated as bytes, with its text held inline or on the heap.
struct Number {
    String text;
    int value;
    explicit Number(int v) : text(text_of(v)), value(v) {}
    static String text_of(int v) {
        return to_string(static_cast<std::uint64_t>(v)) + (v % 2 == 0 ? "" : " is odd, which takes the heap");
    }
};

namespace {

// The rule of base/moves_as_bytes.hpp, on the kinds of type it names.
static_assert(detail::moves_as_bytes_v<int> && detail::moves_as_bytes_v<const char*>);
static_assert(detail::moves_as_bytes_v<String> && detail::moves_as_bytes_v<Tracked>);
static_assert(detail::moves_as_bytes_v<syntax::TokenStream>);
static_assert(detail::moves_as_bytes_v<Vec<std::string>>);  // holds only a heap pointer
static_assert(!detail::moves_as_bytes_v<std::string>);
static_assert(!detail::moves_as_bytes_v<Maybe<std::string>>);
static_assert(detail::moves_as_bytes_v<Maybe<String>>);
static_assert(!detail::moves_as_bytes_v<SelfAware> && detail::moves_as_bytes_v<Number>);

// Inserts and erases through every relocating member, on elements relocated as bytes
// (Number) and through their move constructor (SelfAware).
template <class T>
Vec<int> shuffled(Vec<T>& v) {
    for (int i = 0; i < 6; ++i) v.emplace_back(i);     // grows twice
    v.insert(v.begin() + 1, T(10));                    // 0 10 1 2 3 4 5
    const Vec<T> two{T(20), T(21)};
    v.insert(v.begin(), two.begin(), two.end());       // 20 21 0 10 1 2 3 4 5
    v.erase(v.begin() + 3, v.begin() + 5);             // 20 21 0 2 3 4 5
    v.erase(v.end() - 1);                              // 20 21 0 2 3 4
    v.reserve(40);
    Vec<int> values;
    for (const T& item : v) values.push_back(item.value);
    return values;
}

TEST(Vec, RelocationKeepsOrderAndValuesAsBytesAndThroughMoves) {
    const Vec<int> expected{20, 21, 0, 2, 3, 4};
    Vec<Number> numbers;
    EXPECT_EQ(shuffled(numbers), expected);
    for (const Number& n : numbers) EXPECT_EQ(n.text, Number::text_of(n.value));
    Vec<SelfAware> aware;
    EXPECT_EQ(shuffled(aware), expected);
    for (const SelfAware& a : aware) EXPECT_EQ(a.self, &a);
}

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
    EXPECT_THROW((void)v.at(3), BrokenInvariant);
    EXPECT_THROW((void)Vec<int>().at(0), BrokenInvariant);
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
