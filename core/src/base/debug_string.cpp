// The members of `String` that the engine itself does not call, kept for tests and
// tools with the rest of std::string's part: users' builds leave this source out.
#include "base/string.hpp"

#include <cstring>

#include "base/invariant.hpp"

namespace quorbet {

String::String(std::size_t n, char c) : String() { append(n, c); }

String& String::append(std::size_t n, char c) {
    const std::size_t old = size();
    if (old + n > capacity()) grow_for(old + n);
    std::memset(data() + old, c, n);
    word_ += n;
    data()[old + n] = '\0';
    return *this;
}

String& String::insert(std::size_t pos, Str s) {
    if (pos > size()) invariant_failed("String::insert: position past the end");
    const String piece(s.data(), s.size());  // `s` may lie in the bytes about to move
    const std::size_t old = size();
    if (old + piece.size() > capacity()) grow_for(old + piece.size());
    char* bytes = data();
    std::memmove(bytes + pos + piece.size(), bytes + pos, old - pos + 1);  // with the NUL
    std::memcpy(bytes + pos, piece.data(), piece.size());
    word_ += piece.size();
    return *this;
}

char* String::insert(const char* at, char c) {
    const std::size_t pos = static_cast<std::size_t>(at - data());
    insert(pos, Str(&c, 1));
    return data() + pos;
}

String String::substr(std::size_t pos, std::size_t n) const { return String(Str(*this).substr(pos, n)); }

void String::swap(String& other) noexcept {
    String tmp(std::move(other));
    other = std::move(*this);
    *this = std::move(tmp);
}

}  // namespace quorbet
