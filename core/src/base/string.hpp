// `String`, the engine's byte string: the part of std::string the engine uses, with
// the same semantics, so that no engine unit parses <string>. Strings of up to
// kInline bytes (most token texts: identifiers, punctuation) are held inline without
// allocating. Copy, move and destruction are out of line, so that every struct
// holding a String compiles short special members.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "base/str.hpp"

namespace quorbet {

class String {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    // The bytes held without allocating; a terminating NUL follows them.
    static constexpr std::size_t kInline = 15;

    String() noexcept : word_(0) { small_[0] = '\0'; }
    String(const char* s);  // implicit, as std::string's
    explicit String(Str s) : String(s.data(), s.size()) {}
    String(const char* s, std::size_t n);
    // This, append(n, c), insert, substr and swap are for tests and tools: defined in
    // base/debug_string.cpp, which users' builds leave out, as the engine calls none.
    String(std::size_t n, char c);
    String(const String& other);
    String(String&& other) noexcept;
    String& operator=(const String& other);
    String& operator=(String&& other) noexcept;
    String& operator=(Str s) { return assign(s.data(), s.size()); }
    String& operator=(const char* s) { return *this = Str(s); }
    ~String();

    [[nodiscard]] std::size_t size() const { return word_ & ~kHeap; }
    [[nodiscard]] std::size_t length() const { return size(); }
    [[nodiscard]] bool empty() const { return size() == 0; }
    [[nodiscard]] std::size_t capacity() const { return on_heap() ? heap_.cap : kInline; }
    // Out of line: inlined, its test of where the bytes are would be one more branch
    // in every function that reads a string.
    [[nodiscard]] char* data();
    [[nodiscard]] const char* data() const;
    [[nodiscard]] const char* c_str() const { return data(); }
    [[nodiscard]] char* begin() { return data(); }
    [[nodiscard]] char* end() { return data() + size(); }
    [[nodiscard]] const char* begin() const { return data(); }
    [[nodiscard]] const char* end() const { return data() + size(); }
    [[nodiscard]] char& operator[](std::size_t i) { return data()[i]; }
    [[nodiscard]] const char& operator[](std::size_t i) const { return data()[i]; }
    [[nodiscard]] char& front() { return data()[0]; }
    [[nodiscard]] const char& front() const { return data()[0]; }
    [[nodiscard]] char& back() { return data()[size() - 1]; }
    [[nodiscard]] const char& back() const { return data()[size() - 1]; }
    operator Str() const noexcept { return Str(data(), size()); }

    void clear() {
        word_ &= kHeap;
        data()[0] = '\0';
    }
    // Room for `n` bytes in all.
    void reserve(std::size_t n) {
        if (n > capacity()) grow_to(n);
    }
    void push_back(char c) {
        const std::size_t n = size();
        if (n == capacity()) grow_for(n + 1);
        char* bytes = data();
        bytes[n] = c;
        bytes[n + 1] = '\0';
        ++word_;
    }
    void pop_back() {
        --word_;
        data()[size()] = '\0';
    }
    String& assign(const char* s, std::size_t n);
    // `s` may lie in this string.
    String& append(const char* s, std::size_t n);
    String& append(Str s) { return append(s.data(), s.size()); }
    String& append(std::size_t n, char c);  // tests and tools only
    String& operator+=(Str s) { return append(s.data(), s.size()); }
    String& operator+=(const char* s) { return append(Str(s)); }
    String& operator+=(char c) {
        push_back(c);
        return *this;
    }
    // Inserts `s` before byte `pos` (pos <= size()); `s` may lie in this string. This
    // and the three members below are for tests and tools only.
    String& insert(std::size_t pos, Str s);
    // Inserts `c` before `at`; returns where it now is.
    char* insert(const char* at, char c);

    // `pos` past the end is a broken invariant (std::string throws out_of_range).
    [[nodiscard]] String substr(std::size_t pos = 0, std::size_t n = npos) const;
    [[nodiscard]] std::size_t find(Str s, std::size_t pos = 0) const {
        return Str(*this).find(s, pos);
    }
    [[nodiscard]] std::size_t find(char c, std::size_t pos = 0) const {
        return Str(*this).find(c, pos);
    }
    [[nodiscard]] std::size_t rfind(char c, std::size_t pos = npos) const {
        return Str(*this).rfind(c, pos);
    }
    [[nodiscard]] int compare(Str s) const { return Str(*this).compare(s); }

    void swap(String& other) noexcept;  // tests and tools only

private:
    // Set in word_ when the bytes are on the heap.
    static constexpr std::size_t kHeap = ~(~std::size_t(0) >> 1);

    struct Heap {
        char* ptr;
        std::size_t cap;  // bytes, without the NUL
    };

    [[nodiscard]] bool on_heap() const { return (word_ & kHeap) != 0; }
    // Moves the bytes to a heap buffer of `cap` bytes (cap >= size()).
    void grow_to(std::size_t cap);
    // Grows geometrically to room for `n` bytes.
    void grow_for(std::size_t n);

    std::size_t word_;  // the size, with kHeap
    union {
        char small_[kInline + 1];
        Heap heap_;
    };
    // A move copies small_ whole, which must cover heap_.
    static_assert(sizeof(Heap) <= sizeof(char[kInline + 1]), "the inline bytes cover the heap pointer");
};

// The comparisons of std::string, with another String, a Str or a C string.
[[nodiscard]] inline bool operator==(const String& a, const String& b) {
    return Str(a) == Str(b);
}
[[nodiscard]] inline bool operator==(const String& a, Str b) { return Str(a) == b; }
[[nodiscard]] inline bool operator==(Str a, const String& b) { return a == Str(b); }
[[nodiscard]] inline bool operator==(const String& a, const char* b) { return Str(a) == b; }
[[nodiscard]] inline bool operator==(const char* a, const String& b) { return a == Str(b); }
[[nodiscard]] inline bool operator!=(const String& a, const String& b) { return !(a == b); }
[[nodiscard]] inline bool operator!=(const String& a, Str b) { return !(a == b); }
[[nodiscard]] inline bool operator!=(Str a, const String& b) { return !(a == b); }
[[nodiscard]] inline bool operator!=(const String& a, const char* b) { return !(a == b); }
[[nodiscard]] inline bool operator!=(const char* a, const String& b) { return !(a == b); }
[[nodiscard]] inline bool operator<(const String& a, const String& b) {
    return Str(a) < Str(b);
}

// Concatenation, as std::string's `+`: an rvalue String on the left is appended to.
[[nodiscard]] String operator+(const String& a, Str b);
[[nodiscard]] String operator+(String&& a, Str b);
[[nodiscard]] String operator+(Str a, const String& b);
[[nodiscard]] String operator+(const String& a, char b);
[[nodiscard]] String operator+(String&& a, char b);
[[nodiscard]] String operator+(char a, const String& b);
[[nodiscard]] inline String operator+(const String& a, const String& b) { return a + Str(b); }
[[nodiscard]] inline String operator+(String&& a, const String& b) { return std::move(a) + Str(b); }
[[nodiscard]] inline String operator+(const String& a, const char* b) { return a + Str(b); }
[[nodiscard]] inline String operator+(String&& a, const char* b) { return std::move(a) + Str(b); }
[[nodiscard]] inline String operator+(const char* a, const String& b) { return Str(a) + b; }

// The decimal digits of `value`, as std::to_string writes them.
[[nodiscard]] String to_string(std::uint64_t value);

}  // namespace quorbet
