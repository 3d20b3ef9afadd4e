// Scanners of the lexer: each reads one lexical form of Rust at a byte offset and
// tells where it ends, or why the text is not that form. Nothing here allocates but
// the decoded contents a caller asks for.
// The rules are those of proc_macro2's parser, form by form.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/str.hpp"
#include "base/string.hpp"
#include "syntax/unicode_xid.hpp"

namespace quorbet::syntax::detail {

inline constexpr std::size_t kNoMatch = static_cast<std::size_t>(-1);

// Classes of ASCII bytes, as bit flags.
enum ByteClass : std::uint8_t {
    kIdentStart = 1,     // A-Z a-z _
    kIdentContinue = 2,  // A-Z a-z 0-9 _
    kPunct = 4,          // ~!@#$%^&*-=+|;:,<.>/?'
    kSpace = 8,          // space, \t \n \v \f \r
    kDigit = 16,
};

struct ByteTable {
    std::uint8_t flags[256];
};

constexpr ByteTable make_byte_table() {
    ByteTable t{};
    for (int c = 'a'; c <= 'z'; ++c) t.flags[c] = kIdentStart | kIdentContinue;
    for (int c = 'A'; c <= 'Z'; ++c) t.flags[c] = kIdentStart | kIdentContinue;
    for (int c = '0'; c <= '9'; ++c) t.flags[c] = kIdentContinue | kDigit;
    t.flags[static_cast<unsigned char>('_')] = kIdentStart | kIdentContinue;
    for (const char c : "~!@#$%^&*-=+|;:,<.>/?'"_s) {
        t.flags[static_cast<unsigned char>(c)] = kPunct;
    }
    for (const char c : " \t\n\v\f\r"_s) {
        t.flags[static_cast<unsigned char>(c)] = kSpace;
    }
    return t;
}

inline constexpr ByteTable kByteClass = make_byte_table();

// `c` is a byte or -1 (past the end).
[[nodiscard]] bool has_class(int c, std::uint8_t cls);

[[nodiscard]] inline bool is_digit(int c) { return c >= '0' && c <= '9'; }
// The value of a hexadecimal digit, or -1 for any other byte.
[[nodiscard]] int hex_value(int c);
// Appends the UTF-8 encoding of the code point `c`.
void append_utf8(String& out, char32_t c);

// The source text, known to be valid UTF-8, with bounds-checked reads.
class Text {
public:
    explicit Text(Str s) : s_(s) {}

    [[nodiscard]] std::size_t size() const { return s_.size(); }
    [[nodiscard]] const char* data() const { return s_.data(); }
    [[nodiscard]] Str slice(std::size_t begin, std::size_t end) const {
        return s_.substr(begin, end - begin);
    }
    // The byte at `i`, or -1 past the end. Out of line, as has_class: the scanners
    // read bytes in many places, and each test inlined would be one more branch.
    [[nodiscard]] int at(std::size_t i) const;
    [[nodiscard]] bool starts_with(std::size_t i, Str prefix) const {
        return i <= s_.size() && s_.size() - i >= prefix.size() &&
               s_.substr(i, prefix.size()) == prefix;
    }

    // The code point that starts at `i` (< size()) and its length in bytes.
    [[nodiscard]] char32_t code_point(std::size_t i, std::size_t& len) const;

    [[nodiscard]] bool ident_start(std::size_t i) const {
        const int c = at(i);
        if (c < 0x80) return has_class(c, kIdentStart);
        std::size_t len = 0;
        return is_xid_start_nonascii(code_point(i, len));
    }
    [[nodiscard]] bool ident_continue(std::size_t i) const {
        const int c = at(i);
        if (c < 0x80) return has_class(c, kIdentContinue);
        std::size_t len = 0;
        return is_xid_continue_nonascii(code_point(i, len));
    }
    // End of the identifier (without `r#`) that starts at `i`, or kNoMatch.
    [[nodiscard]] std::size_t ident_end(std::size_t i) const;
    // End of the optional suffix (an identifier) of a literal that ends at `i`.
    [[nodiscard]] std::size_t suffix_end(std::size_t i) const {
        const std::size_t end = ident_end(i);
        return end == kNoMatch ? i : end;
    }

private:
    Str s_;
};

// Where a form ends, or why the text is not that form (`error` is then set).
struct Scan {
    std::size_t end = 0;
    const char* error = nullptr;

    [[nodiscard]] bool ok() const { return error == nullptr; }
};

enum class StrKind : std::uint8_t { Str, ByteStr, CStr };

// `i` is just past the opening `"`. With `out`, the contents are decoded onto it (the
// escapes replaced by what they stand for); it is complete when the scan is ok.
[[nodiscard]] Scan scan_cooked_string(const Text& t, std::size_t i, StrKind kind,
                                      String* out = nullptr);
// `i` is just past the `r` (of `r`, `br` or `cr`), at the first `#` or the `"`.
[[nodiscard]] Scan scan_raw_string(const Text& t, std::size_t i, StrKind kind);
// `i` is just past `b'`.
[[nodiscard]] Scan scan_byte(const Text& t, std::size_t i);
// `i` is just past the opening `'`. With `value`, an ok scan stores the character there.
[[nodiscard]] Scan scan_char(const Text& t, std::size_t i, char32_t* value = nullptr);
// `i` is at the first digit. With `is_float`, an ok scan of a number with a fraction
// or an exponent sets it (an integer with a float suffix, `1f32`, leaves it).
[[nodiscard]] Scan scan_number(const Text& t, std::size_t i, bool* is_float = nullptr);

// End of the (nested) block comment that starts with `/*` at `i`, or kNoMatch.
[[nodiscard]] std::size_t block_comment_end(const Text& t, std::size_t i);
// Index of the first `\n` at or after `i`, or the size of the text.
[[nodiscard]] std::size_t line_end(const Text& t, std::size_t i);

// Offset of the first byte that is not part of valid UTF-8, or kNoMatch.
[[nodiscard]] std::size_t first_invalid_utf8(Str s);

}  // namespace quorbet::syntax::detail
