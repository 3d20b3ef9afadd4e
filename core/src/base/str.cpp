// The out-of-line part of `Str`: substr, the searches and the ordering.
#include "base/str.hpp"

#include <cstring>

#include "base/invariant.hpp"

namespace quorbet {

Str Str::substr(std::size_t pos, std::size_t n) const {
    // `pos == size_` passes and gives an empty view at the end.
    if (pos > size_) invariant_failed("substr: position past the end");
    const std::size_t rest = size_ - pos;
    // Comparing `n` with what is left, not `pos + n` with the size, keeps `npos` from wrapping:
    // size 5, pos 2, n npos gives 3 bytes.
    return Str(data_ + pos, n < rest ? n : rest);
}

std::size_t Str::find(Str s, std::size_t pos) const noexcept {
    if (s.size_ == 0) return pos <= size_ ? pos : npos;
    // The first test must come first: it keeps `size_ - pos` from wrapping below zero.
    if (pos >= size_ || s.size_ > size_ - pos) return npos;
    // The last byte at which `s` could start.
    const char* const last = data_ + (size_ - s.size_);
    const char* at = data_ + pos;
    while (at <= last) {
        // The `+ 1` makes `last` itself a candidate start.
        const void* first = std::memchr(at, s.data_[0], static_cast<std::size_t>(last - at) + 1);
        if (first == nullptr) return npos;
        at = static_cast<const char*>(first);
        if (std::memcmp(at, s.data_, s.size_) == 0) return static_cast<std::size_t>(at - data_);
        ++at;
    }
    return npos;
}

std::size_t Str::find(char c, std::size_t pos) const noexcept {
    if (pos >= size_) return npos;
    const void* at = std::memchr(data_ + pos, c, size_ - pos);
    return at == nullptr ? npos : static_cast<std::size_t>(static_cast<const char*>(at) - data_);
}

std::size_t Str::rfind(char c, std::size_t pos) const noexcept {
    if (size_ == 0) return npos;
    // The index is unsigned, so `i >= 0` could not end the loop; the test for 0 inside the body
    // does, after byte 0 has been compared.
    for (std::size_t i = pos < size_ - 1 ? pos : size_ - 1;; --i) {
        if (data_[i] == c) return i;
        if (i == 0) return npos;
    }
}

int Str::compare(Str s) const noexcept {
    const std::size_t common = size_ < s.size_ ? size_ : s.size_;
    // An empty view may hold a null pointer, which memcmp must not get.
    const int bytes = common == 0 ? 0 : std::memcmp(data_, s.data_, common);
    if (bytes != 0) return bytes;
    // With equal common bytes the shorter view orders first: "ab" before "abc" gives -1.
    return size_ < s.size_ ? -1 : size_ > s.size_ ? 1 : 0;
}

}  // namespace quorbet
