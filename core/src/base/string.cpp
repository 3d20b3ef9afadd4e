// The out-of-line part of `String`: its special members, growth, and what builds new
// strings.
#include "base/string.hpp"

#include <cstring>
#include <new>

namespace quorbet {

char* String::data() { return on_heap() ? heap_.ptr : small_; }
const char* String::data() const { return on_heap() ? heap_.ptr : small_; }

String::String(const char* s) : String(s, std::strlen(s)) {}

// Starts as the empty inline string and lets `append` choose the storage: 15 bytes stay inline, 16
// go to a heap buffer with a capacity of 30.
String::String(const char* s, std::size_t n) : String() { append(s, n); }

String::String(const String& other) : String() { append(other.data(), other.size()); }

String::String(String&& other) noexcept : word_(other.word_) {
    // The inline bytes overlay the heap pointer and capacity, so this one copy moves either form;
    // `word_` tells which it is.
    std::memcpy(small_, other.small_, sizeof small_);
    // `other` becomes the empty inline string, so its destructor does not free the buffer taken
    // over here.
    other.word_ = 0;
    other.small_[0] = '\0';
}

String& String::operator=(const String& other) {
    if (this != &other) assign(other.data(), other.size());
    return *this;
}

String& String::operator=(String&& other) noexcept {
    if (this != &other) {
        if (on_heap()) ::operator delete(heap_.ptr);
        word_ = other.word_;
        std::memcpy(small_, other.small_, sizeof small_);
        other.word_ = 0;
        other.small_[0] = '\0';
    }
    return *this;
}

String::~String() {
    if (on_heap()) ::operator delete(heap_.ptr);
}

void String::grow_to(std::size_t cap) {
    const std::size_t n = size();
    char* fresh = static_cast<char*>(::operator new(cap + 1));
    // Copies the NUL too. This must precede the writes to `heap_` below, which overwrite the
    // inline bytes.
    std::memcpy(fresh, data(), n + 1);
    if (on_heap()) ::operator delete(heap_.ptr);
    heap_.ptr = fresh;
    heap_.cap = cap;
    word_ = n | kHeap;
}

// Doubling keeps repeated `push_back` cheap: the 16th byte finds a capacity of 15 and gets 30, the
// 31st gets 60.
void String::grow_for(std::size_t n) {
    const std::size_t doubled = 2 * capacity();
    grow_to(n > doubled ? n : doubled);
}

String& String::assign(const char* s, std::size_t n) {
    // `s` may lie in this string: the bytes move before the old buffer goes.
    if (n > capacity()) {
        char* fresh = static_cast<char*>(::operator new(n + 1));
        std::memcpy(fresh, s, n);
        if (on_heap()) ::operator delete(heap_.ptr);
        heap_.ptr = fresh;
        heap_.cap = n;
        // Only the flag for now, with size 0; the shared lines below put in `n`.
        word_ = kHeap;
    } else if (n > 0) {
        // Reuses the storage at hand, inline or heap; memmove because `s` may overlap it.
        std::memmove(data(), s, n);
    }
    word_ = (word_ & kHeap) | n;
    data()[n] = '\0';
    return *this;
}

String& String::append(const char* s, std::size_t n) {
    const std::size_t old = size();
    if (old + n > capacity()) {
        // Grown by hand rather than by grow_for, which would free `s` when it lies in
        // this string before it is copied.
        const std::size_t doubled = 2 * capacity();
        const std::size_t cap = old + n > doubled ? old + n : doubled;
        // Allocated before any member changes, so a throwing allocation leaves the string as it
        // was.
        char* fresh = static_cast<char*>(::operator new(cap + 1));
        std::memcpy(fresh, data(), old);
        std::memcpy(fresh + old, s, n);
        if (on_heap()) ::operator delete(heap_.ptr);
        heap_.ptr = fresh;
        heap_.cap = cap;
        // Records the old size, since the line after the branches adds `n` for both paths.
        word_ = old | kHeap;
    } else if (n > 0) {
        std::memmove(data() + old, s, n);
    }
    // The size sits in the low bits, so adding to the word leaves the heap flag alone.
    word_ += n;
    data()[old + n] = '\0';
    return *this;
}

namespace {

// A new string of `a` then `b`, allocated once.
String concat(Str a, Str b) {
    String out;
    out.reserve(a.size() + b.size());
    out.append(a);
    out.append(b);
    return out;
}

}  // namespace

String operator+(const String& a, Str b) { return concat(a, b); }

// Appends in the buffer of `a` and moves it out, so nothing is allocated when the capacity
// suffices.
String operator+(String&& a, Str b) {
    a.append(b);
    return std::move(a);
}

String operator+(Str a, const String& b) { return concat(a, b); }

String operator+(const String& a, char b) { return concat(a, Str(&b, 1)); }

String operator+(String&& a, char b) {
    a.push_back(b);
    return std::move(a);
}

String operator+(char a, const String& b) { return concat(Str(&a, 1), b); }

String to_string(std::uint64_t value) {
    // The largest 64-bit value, 18446744073709551615, has 20 digits.
    char digits[20];
    std::size_t n = 0;
    // The body runs before the test, so that 0 gives "0" and not an empty string.
    do {
        // Fills from the back, lowest digit first: 407 puts 7 at index 19, 0 at 18 and 4 at 17,
        // and the result starts at 20 - 3 = 17.
        digits[sizeof digits - 1 - n] = static_cast<char>('0' + value % 10);
        value /= 10;
        ++n;
    } while (value != 0);
    return String(digits + sizeof digits - n, n);
}

}  // namespace quorbet
