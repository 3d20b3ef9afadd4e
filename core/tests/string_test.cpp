// The engine's byte string: the boundary between inline and heap bytes (growth past
// it, copies and moves from both sides, appending a string to itself), and find,
// substr and insert at the edges.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "base/abandon.hpp"
#include "base/string.hpp"
#include "string_print.hpp"

namespace quorbet {
namespace {

// One byte short of, at and one past the inline capacity, and well past it.
const std::size_t kLengths[] = {0, 1, String::kInline - 1, String::kInline, String::kInline + 1, 100};

// The alphabet repeats from byte 26 on, so letters(28) ends in "zab". Neighbouring bytes differ,
// so a copy that is shifted or cut short fails the comparison where a run of one letter would
// pass.
std::string letters(std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) out.push_back(static_cast<char>('a' + i % 26));
    return out;
}

// The bytes, the size and the terminating NUL agree with what std::string holds.
void expect_holds(const String& s, const std::string& expected) {
    EXPECT_EQ(std_view(s), expected);
    EXPECT_EQ(s.size(), expected.size());
    EXPECT_EQ(s.empty(), expected.empty());
    // Indexing at size() reads the terminator itself, which has to be rewritten whenever the size
    // changes, shrinking included.
    EXPECT_EQ(s.c_str()[s.size()], '\0');
    EXPECT_GE(s.capacity(), s.size());
}

TEST(String, ShortStringsAreHeldInline) {
    EXPECT_GE(String::kInline, 15u);
    const String s(to_str(letters(String::kInline)));
    EXPECT_EQ(s.capacity(), String::kInline);
    // Viewing the object as raw bytes lets the next check ask whether data() points into the
    // String itself, which a heap buffer could not do.
    const char* inside = reinterpret_cast<const char*>(&s);
    EXPECT_TRUE(s.data() >= inside && s.data() < inside + sizeof s);
    // A single byte more than kInline has to raise the capacity, which fixes the boundary from its
    // other side.
    EXPECT_GT(String(to_str(letters(String::kInline + 1))).capacity(), String::kInline);
}

TEST(String, GrowsByteByBytePastTheInlineBytes) {
    String s;
    std::string expected;
    // A hundred pushes carry the string from empty across the inline boundary, with contents and
    // terminator checked at each size on the way.
    for (std::size_t i = 0; i < 100; ++i) {
        s.push_back(static_cast<char>('a' + i % 26));
        expected.push_back(static_cast<char>('a' + i % 26));
        expect_holds(s, expected);
    }
    // The same sizes are passed again downwards, so a pop that left the old terminator in place
    // would show at once.
    while (!expected.empty()) {
        s.pop_back();
        expected.pop_back();
        expect_holds(s, expected);
    }
    // Forty bytes are put in before clear() so that it has contents to drop; the string must then
    // take new bytes as a fresh one does.
    s.append(to_str(letters(40)));
    s.clear();
    expect_holds(s, "");
    s += "again";
    expect_holds(s, "again");
}

// Every way of adding bytes one at a time grows the buffer geometrically: a string
// built byte by byte is reallocated a logarithmic number of times, not once a byte.
TEST(String, GrowsGeometricallyHoweverItIsExtended) {
    // The lambdas capture nothing, so they convert to plain function pointers and fit in one
    // array. Each adds exactly one byte, the last one at the front.
    void (*const extend[])(String&) = {
        [](String& s) { s.push_back('x'); },
        [](String& s) { s += 'x'; },
        [](String& s) { s.append(1, 'x'); },
        [](String& s) { s.append("x"); },
        [](String& s) { s.insert(s.size(), "x"); },
        [](String& s) { s.insert(0, "x"); },
    };
    for (std::size_t way = 0; way < std::size(extend); ++way) {
        SCOPED_TRACE(way);
        String s;
        std::size_t growths = 0;
        for (std::size_t i = 0; i < 1000; ++i) {
            const std::size_t before = s.capacity();
            extend[way](s);
            // A changed capacity stands for one reallocation; appends that fit in the spare room
            // leave it alone.
            if (s.capacity() != before) ++growths;
        }
        expect_holds(s, std::string(1000, 'x'));
        // Doubling from 15 bytes gives 30, 60, 120, 240, 480, 960 and 1920, which is 7 growths for
        // 1000 bytes. Growing by one byte at a time would need hundreds.
        EXPECT_LE(growths, 10u);
    }
}

TEST(String, CopiesAndMovesOfInlineAndHeapStrings) {
    for (const std::size_t n : kLengths) {
        SCOPED_TRACE(n);
        const std::string text = letters(n);
        const String original(to_str(text));

        String copy(original);
        expect_holds(copy, text);
        copy += "!";  // the copy owns its bytes
        expect_holds(original, text);

        String moved(std::move(copy));
        expect_holds(moved, text + "!");
        expect_holds(copy, "");  // a moved-from String is empty
        copy = "reused";
        expect_holds(copy, "reused");

        // Assignments onto strings of every length, inline or on the heap.
        for (const std::size_t m : kLengths) {
            // The added question mark makes the old contents differ from text for every pair of
            // lengths, since letters() yields none. An assignment that did nothing would therefore
            // fail.
            String target(to_str(letters(m) + "?"));
            target = original;
            expect_holds(target, text);
            String source(original);
            String other(to_str(letters(m) + "?"));
            other = std::move(source);
            expect_holds(other, text);
            expect_holds(source, "");
        }

        String self(original);
        String& alias = self;
        // The cast selects copy assignment, and std::move below selects move assignment, both with
        // one object on each side. The bytes must survive, although a move between two different
        // strings leaves the source empty.
        self = static_cast<const String&>(alias);
        expect_holds(self, text);
        self = std::move(alias);
        expect_holds(self, text);

        String a(original);
        String b("b");
        // Here b is short while a takes each length in turn, so the swap also runs between an
        // inline and a heap string.
        a.swap(b);
        expect_holds(a, "b");
        expect_holds(b, text);
    }
}

TEST(String, AppendsItselfAndPartsOfItself) {
    for (const std::size_t n : kLengths) {
        SCOPED_TRACE(n);
        const std::string text = letters(n);
        String s(to_str(text));
        // The argument is the very buffer that may have to grow. If its old bytes were released
        // before they were copied, this would read freed memory.
        s.append(s);
        expect_holds(s, text + text);
        String t(to_str(text));
        // The view points into t's own bytes. At n = 100 it covers the 50 bytes from offset 50,
        // which must still be readable while t grows.
        t += Str(t).substr(t.size() / 2);
        expect_holds(t, text + text.substr(text.size() / 2));
        String u(to_str(text));
        // Source and destination overlap: at n = 100 the 67 bytes from offset 33 move to the front
        // of the same string.
        u = Str(u).substr(u.size() / 3);
        expect_holds(u, text.substr(text.size() / 3));
        String v(to_str(text));
        // Inserting at the front shifts the bytes that are also the source, so they must be read
        // as they were before the shift.
        v.insert(0, v);
        expect_holds(v, text + text);
    }
}

TEST(String, FindSubstrAndInsertAtTheEdges) {
    const String s("abcabc");
    EXPECT_EQ(s.find('a'), 0u);
    EXPECT_EQ(s.find('a', 1), 3u);
    EXPECT_EQ(s.find('c', 5), 5u);
    // A start at or beyond the size of 6 finds no byte and is not an error, unlike the start of
    // substr below.
    EXPECT_EQ(s.find('a', 6), String::npos);
    EXPECT_EQ(s.find('a', 100), String::npos);
    EXPECT_EQ(s.find("bc"), 1u);
    EXPECT_EQ(s.find("bc", 2), 4u);
    // An empty needle matches at any start up to the size, the end included, and fails from 7 on.
    EXPECT_EQ(s.find("", 6), 6u);
    EXPECT_EQ(s.find("", 7), String::npos);
    EXPECT_EQ(s.find("abcabcd"), String::npos);
    EXPECT_EQ(s.rfind('a'), 3u);

    EXPECT_EQ(s.substr(0), "abcabc");
    EXPECT_EQ(s.substr(2, 3), "cab");
    // The count is cut to what is left: from offset 4 only two bytes remain.
    EXPECT_EQ(s.substr(4, 100), "bc");
    EXPECT_EQ(s.substr(6), "");
    // A start equal to the size gives an empty string, and one past it throws.
    EXPECT_THROW((void)s.substr(7), BrokenInvariant);

    String t("ac");
    t.insert(1, "b");
    t.insert(t.size(), to_str(letters(20)));
    t.insert(0, "");
    expect_holds(t, "abc" + letters(20));
    // This overload takes a position as a pointer and returns one to the new byte, which has to be
    // valid even if the insertion moved the buffer.
    char* at = t.insert(t.begin() + 1, '-');
    EXPECT_EQ(*at, '-');
    expect_holds(t, "a-bc" + letters(20));
    EXPECT_THROW(t.insert(t.size() + 1, "x"), BrokenInvariant);
}

TEST(String, ConcatenatesComparesAndPrintsNumbers) {
    const String id("id");
    EXPECT_EQ("`" + id + "`", "`id`");
    EXPECT_EQ(id + '!' + String(20, '.'), "id!" + std::string(20, '.'));
    EXPECT_EQ('<' + id, "<id");
    EXPECT_EQ(String(to_str(letters(20))) + String(to_str(letters(20))), letters(20) + letters(20));
    EXPECT_EQ(Str("x") + id, "xid");

    EXPECT_TRUE(id == Str("id"));
    // The first differing byte decides before length does, so the longer "ab" sorts before "b";
    // only when one string is a prefix of the other is the shorter one less.
    EXPECT_TRUE(String("ab") < String("b"));
    EXPECT_TRUE(String("a") < String("ab"));
    EXPECT_FALSE(String("ab") < String("ab"));
    EXPECT_LT(String("ab").compare("b"), 0);
    EXPECT_EQ(String("ab").compare("ab"), 0);

    // Zero must still print one digit, and the complement of zero is the largest 64-bit value, 20
    // digits long.
    for (const std::uint64_t n : {std::uint64_t{0}, std::uint64_t{7}, std::uint64_t{10}, std::uint64_t{256},
                                  ~std::uint64_t{0}}) {
        EXPECT_EQ(to_string(n), std::to_string(n));
    }
}

}  // namespace
}  // namespace quorbet
