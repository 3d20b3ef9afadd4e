// The engine's byte view, checked against std::string_view on the edge cases: empty
// views and needles, positions at and past the end, npos, embedded NULs and bytes
// above 0x7F.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "base/abandon.hpp"
#include "base/str.hpp"
#include "base/string.hpp"
#include "string_print.hpp"

namespace quorbet {
namespace {

using namespace std::string_view_literals;

const std::string_view kTexts[] = {""sv, "a"sv, "aaa"sv, "abcabc"sv, "a\0b\0a"sv, "\0"sv, "x\x80y"sv};

TEST(Str, SearchesAgreeWithStringView) {
    const std::string_view needles[] = {""sv, "a"sv, "aa"sv, "bc"sv, "\0"sv, "b\0a"sv, "abcabcd"sv, "\x80"sv};
    for (const std::string_view text : kTexts) {
        const Str s = to_str(text);
        for (const std::size_t pos : {std::size_t{0}, std::size_t{1}, text.size() - 1, text.size(),
                                      text.size() + 1, Str::npos}) {
            SCOPED_TRACE(testing::Message() << "text " << testing::PrintToString(std::string(text)) << " pos "
                                            << pos);
            for (const std::string_view needle : needles) {
                EXPECT_EQ(s.find(to_str(needle), pos), text.find(needle, pos))
                    << testing::PrintToString(std::string(needle));
            }
            for (const char c : {'a', 'b', '\0', '\x80', 'z'}) {
                EXPECT_EQ(s.find(c, pos), text.find(c, pos)) << int(c);
                EXPECT_EQ(s.rfind(c, pos), text.rfind(c, pos)) << int(c);
            }
        }
        EXPECT_EQ(s.rfind('a'), text.rfind('a'));
    }
}

TEST(Str, SubstrClipsAndThrowsPastTheEnd) {
    const Str s = "ab\0cd"_s;
    EXPECT_EQ(s.substr(), s);
    EXPECT_EQ(s.substr(1, 2), "b\0"_s);
    EXPECT_EQ(s.substr(3, Str::npos), "cd");
    EXPECT_EQ(s.substr(4, 100), "d");
    EXPECT_TRUE(s.substr(5).empty());
    EXPECT_EQ(s.substr(5).data(), s.end());
    EXPECT_THROW((void)s.substr(6), BrokenInvariant);
    EXPECT_THROW((void)Str().substr(1), BrokenInvariant);
    EXPECT_TRUE(Str().substr(0).empty());
}

TEST(Str, ComparesAsStringViewDoes) {
    for (const std::string_view a : kTexts) {
        for (const std::string_view b : kTexts) {
            SCOPED_TRACE(testing::PrintToString(std::string(a)) + " vs " + testing::PrintToString(std::string(b)));
            const int expected = a.compare(b);
            const int got = to_str(a).compare(to_str(b));
            EXPECT_EQ(got < 0, expected < 0);
            EXPECT_EQ(got > 0, expected > 0);
            EXPECT_EQ(to_str(a) == to_str(b), a == b);
            EXPECT_EQ(to_str(a) != to_str(b), a != b);
            EXPECT_EQ(to_str(a) < to_str(b), a < b);
        }
    }
    // Bytes compare as unsigned char: 0x80 sorts after every ASCII byte.
    EXPECT_TRUE("a"_s < "\x80"_s);
    EXPECT_TRUE("ab"_s < "b"_s);
    EXPECT_TRUE("a"_s < "a\0"_s);
}

TEST(Str, ConstructsFromCStringsLiteralsAndStrings) {
    constexpr Str constant = "a\0b"_s;  // a literal keeps all its bytes
    static_assert(constant.size() == 3 && constant[2] == 'b', "a constant view");
    EXPECT_EQ(Str("a\0b").size(), 1u);  // a C string ends at its first NUL
    EXPECT_TRUE(Str().empty());
    EXPECT_EQ(Str(), ""_s);
    EXPECT_TRUE(Str("") == Str());

    Str rest = "prefix:body;"_s;
    rest.remove_prefix(7);
    rest.remove_suffix(1);
    EXPECT_EQ(rest, "body");
    EXPECT_EQ(rest.back(), 'y');

    // String holds a view's bytes, NULs included, and views its own in place.
    const String owned(constant);
    EXPECT_EQ(owned.size(), 3u);
    EXPECT_EQ(Str(owned), constant);
    EXPECT_EQ(Str(owned).data(), owned.data());
    String assigned;
    assigned = constant;
    EXPECT_EQ(assigned, owned);
}

}  // namespace
}  // namespace quorbet
