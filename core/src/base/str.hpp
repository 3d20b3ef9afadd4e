// `Str`, the engine's view of bytes it does not own: a pointer and a size, with the
// part of std::string_view the engine uses and the same semantics, so that no engine
// unit parses <string_view>. The searches and the ordering are out of line.
#pragma once

#include <cstddef>
#include <cstring>

namespace quorbet {

class Str {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    constexpr Str() noexcept : data_(nullptr), size_(0) {}
    constexpr Str(const char* s, std::size_t n) noexcept : data_(s), size_(n) {}
    // Implicit, as std::string_view's: the bytes before the first NUL. Not constexpr,
    // which would have g++ evaluate the length at compile time at every call with a
    // literal; constants are written with `_s`.
    Str(const char* s) noexcept : data_(s), size_(std::strlen(s)) {}

    [[nodiscard]] constexpr std::size_t size() const noexcept { return size_; }
    [[nodiscard]] constexpr bool empty() const noexcept { return size_ == 0; }
    [[nodiscard]] constexpr const char* data() const noexcept { return data_; }
    [[nodiscard]] constexpr const char* begin() const noexcept { return data_; }
    [[nodiscard]] constexpr const char* end() const noexcept { return data_ + size_; }
    [[nodiscard]] constexpr const char& operator[](std::size_t i) const { return data_[i]; }
    [[nodiscard]] constexpr const char& back() const { return data_[size_ - 1]; }

    constexpr void remove_prefix(std::size_t n) {
        data_ += n;
        size_ -= n;
    }
    constexpr void remove_suffix(std::size_t n) { size_ -= n; }

    // `pos` past the end is a broken invariant (std::string_view throws out_of_range).
    [[nodiscard]] Str substr(std::size_t pos = 0, std::size_t n = npos) const;
    [[nodiscard]] std::size_t find(Str s, std::size_t pos = 0) const noexcept;
    [[nodiscard]] std::size_t find(char c, std::size_t pos = 0) const noexcept;
    [[nodiscard]] std::size_t rfind(char c, std::size_t pos = npos) const noexcept;
    // Negative, zero or positive as the bytes, compared as unsigned char, order.
    [[nodiscard]] int compare(Str s) const noexcept;

private:
    const char* data_;
    std::size_t size_;
};

// A constant view of a literal, all its bytes: `constexpr Str kName = "name"_s;`.
[[nodiscard]] constexpr Str operator""_s(const char* s, std::size_t n) noexcept { return Str(s, n); }

[[nodiscard]] inline bool operator==(Str a, Str b) noexcept {
    return a.size() == b.size() && (a.size() == 0 || std::memcmp(a.data(), b.data(), a.size()) == 0);
}
[[nodiscard]] inline bool operator!=(Str a, Str b) noexcept { return !(a == b); }
// With a C string, which String also converts from: exact, so that neither is ambiguous.
[[nodiscard]] inline bool operator==(Str a, const char* b) noexcept { return a == Str(b); }
[[nodiscard]] inline bool operator==(const char* a, Str b) noexcept { return Str(a) == b; }
[[nodiscard]] inline bool operator!=(Str a, const char* b) noexcept { return !(a == Str(b)); }
[[nodiscard]] inline bool operator!=(const char* a, Str b) noexcept { return !(Str(a) == b); }
[[nodiscard]] inline bool operator<(Str a, Str b) noexcept { return a.compare(b) < 0; }

}  // namespace quorbet
