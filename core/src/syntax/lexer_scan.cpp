// Scanners of the lexer's literal forms, comments and UTF-8 check. Each follows
// the acceptance rules of proc_macro2's parser exactly, so that text the compiler's
// proc_macro would take is taken here, and text it rejects is rejected.
#include "syntax/lexer_scan.hpp"

#include <cstring>

#include "base/string.hpp"

namespace quorbet::syntax::detail {

// Finds where a literal, number or comment ends in a Text, without building tokens. The scan
// functions return a Scan with either the end offset, suffix included, or an error message and end
// 0; scan_cooked_string and scan_char can also hand back the decoded contents. String scans run
// over ordinary bytes with the kStops table and leave backslashes to escape. Text::at gives -1
// past the end, which hex_value and has_class reject, so lookahead needs no bounds checks.
// Text::code_point does not validate what it decodes, so first_invalid_utf8 has to pass the text
// first, as Lexer::run sees to.
int hex_value(int c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// U+20AC is below 0x10000, so tail is 2: the lead is 0xE0 | 2 = 0xE2, and the two lower groups of
// six bits give 0x82 and 0xAC. kNoChar must not get here, as it would be split into bytes like any
// other value.
void append_utf8(String& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
        return;
    }
    // The lead byte's marker, by the number of continuation bytes.
    static constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
    const int tail = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    out += static_cast<char>(kLead[tail] | (c >> (6 * tail)));
    for (int k = tail - 1; k >= 0; --k) out += static_cast<char>(0x80 | ((c >> (6 * k)) & 0x3F));
}

namespace {

// Bytes at which a scan of string contents has to look closer, per literal kind.
enum StopFlag : std::uint8_t {
    // One bit for each pairing of kind and form, so that one table byte serves all six scans and a
    // scan tests just its own bit.
    kStopCookedStr = 1,
    kStopCookedByte = 2,
    kStopCookedC = 4,
    kStopRawStr = 8,
    kStopRawByte = 16,
    kStopRawC = 32,
};

struct StopTable {
    std::uint8_t flags[256];
};

// A quote and a carriage return stop every scan, a backslash the cooked ones, a NUL those of C
// strings and a byte from 0x80 up those of byte strings. A new stop byte needs its own branch in
// the scan loops, since their last else reports bad_char, which is null for Str.
constexpr StopTable make_stop_table() {
    StopTable t{};
    // The six flags together, 1 + 2 + 4 + 8 + 16 + 32; a further flag has to be added here too.
    constexpr std::uint8_t kAll = 63;
    constexpr std::uint8_t kCooked = kStopCookedStr | kStopCookedByte | kStopCookedC;
    t.flags[static_cast<unsigned char>('"')] = kAll;
    t.flags[static_cast<unsigned char>('\r')] = kAll;
    t.flags[static_cast<unsigned char>('\\')] = kCooked;
    t.flags[0] = kStopCookedC | kStopRawC;
    for (int c = 0x80; c < 0x100; ++c) t.flags[c] = kStopCookedByte | kStopRawByte;
    return t;
}

constexpr StopTable kStops = make_stop_table();

constexpr std::uint8_t stop_mask(StrKind kind, bool raw) {
    switch (kind) {
        case StrKind::Str: return raw ? kStopRawStr : kStopCookedStr;
        case StrKind::ByteStr: return raw ? kStopRawByte : kStopCookedByte;
        case StrKind::CStr: return raw ? kStopRawC : kStopCookedC;
    }
    return 0;
}

// Messages of one literal kind.
struct KindMessages {
    const char* unterminated;
    const char* bad_escape;
    const char* bare_cr;
    const char* bad_char;  // non-ASCII in byte strings, NUL in C strings
};

// Indexed by the numeric value of StrKind, as kRaw is, so the rows must keep the order of its
// enumerators.
constexpr KindMessages kCooked[] = {
    {"unterminated string literal", "invalid escape in string literal",
     "bare carriage return in string literal", nullptr},
    {"unterminated byte string literal", "invalid escape in byte string literal",
     "bare carriage return in byte string literal",
     "non-ASCII character in byte string literal"},
    {"unterminated C string literal", "invalid escape in C string literal",
     "bare carriage return in C string literal", "null character in C string literal"},
};

// bad_escape is null because a backslash is an ordinary byte in a raw string and scan_raw_string
// never calls escape.
constexpr KindMessages kRaw[] = {
    {"unterminated raw string literal", nullptr, "bare carriage return in raw string literal",
     nullptr},
    {"unterminated raw byte string literal", nullptr,
     "bare carriage return in raw byte string literal",
     "non-ASCII character in raw byte string literal"},
    {"unterminated raw C string literal", nullptr, "bare carriage return in raw C string literal",
     "null character in raw C string literal"},
};

constexpr const char* kTooManyHashes = "raw string literal has more than 255 `#`";
constexpr const char* kNoRawQuote = "expected `\"` to open a raw string literal";


// `\u{...}` with `i` at the `{`: 1 to 6 hex digits, `_` after the first, a valid
// scalar value.
Scan unicode_escape(const Text& t, std::size_t i, const KindMessages& m, char32_t& value) {
    if (t.at(i) != '{') return Scan{0, t.at(i) < 0 ? m.unterminated : m.bad_escape};
    value = 0;
    int digits = 0;
    for (std::size_t j = i + 1;; ++j) {
        const int c = t.at(j);
        const int d = hex_value(c);
        if (d >= 0) {
            if (digits == 6) return Scan{0, m.bad_escape};
            value = value * 16 + static_cast<char32_t>(d);
            ++digits;
        } else if (c == '_' && digits > 0) {
            continue;
        } else if (c == '}' && digits > 0) {
            if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
                return Scan{0, m.bad_escape};
            }
            return Scan{j + 1, nullptr};
        } else {
            return Scan{0, c < 0 ? m.unterminated : m.bad_escape};
        }
    }
}

// After `\` and a line break (`last`, at `i - 1`): the break and the whitespace that
// follows are skipped; the contents go on at the first other byte.
Scan line_continuation(const Text& t, std::size_t i, int last, const KindMessages& m) {
    // `last` carries the previous byte into the next round, so every carriage return skipped, not
    // just the first, must have its newline. For CR, LF, two spaces and `x`, the first round steps
    // over the LF, and the result is the offset of `x`, still unread.
    for (;;) {
        if (last == '\r') {
            if (t.at(i) != '\n') return Scan{0, t.at(i) < 0 ? m.unterminated : m.bare_cr};
            ++i;
        }
        const int c = t.at(i);
        if (c < 0) return Scan{0, m.unterminated};
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return Scan{i, nullptr};
        last = c;
        ++i;
    }
}

// What an escape stands for when it stands for no character: a line continuation.
constexpr char32_t kNoChar = 0xFFFFFFFF;

// One escape, `i` just past the backslash, by the rules of string literals of `kind`
// (a char follows those of `Str`, a byte those of `ByteStr`); line continuations only
// `in_string`. With `value`, what the escape stands for is stored there.
Scan escape(const Text& t, std::size_t i, StrKind kind, const KindMessages& m, bool in_string,
            char32_t* value) {
    const int c = t.at(i);
    char32_t v = kNoChar;
    Scan scan{i + 1, nullptr};
    switch (c) {
        case -1: return Scan{0, m.unterminated};
        case '0':
            if (kind == StrKind::CStr) return Scan{0, m.bad_escape};
            [[fallthrough]];
        case 'n': case 'r': case 't': case '\\': case '\'': case '"':
            // `\\`, `\'` and `\"` stand for themselves.
            v = c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c == '0' ? 0 : c;
            break;
        case '\n': case '\r':
            if (!in_string) return Scan{0, m.bad_escape};
            scan = line_continuation(t, i + 1, c, m);
            break;
        case 'x': {
            const int hi = hex_value(t.at(i + 1));
            const int lo = hex_value(t.at(i + 2));
            // `\x7F` is the highest value for strings and characters, while byte and C strings go
            // up to `\xFF`. Text that ends inside the two digits also gives -1 here, so it is
            // reported as a bad escape, not as unterminated.
            if (hi < 0 || lo < 0 || (kind == StrKind::Str && hi > 7)) return Scan{0, m.bad_escape};
            if (kind == StrKind::CStr && hi == 0 && lo == 0) return Scan{0, m.bad_char};
            v = static_cast<char32_t>(hi * 16 + lo);
            scan = Scan{i + 3, nullptr};
            break;
        }
        case 'u':
            if (kind == StrKind::ByteStr) return Scan{0, m.bad_escape};
            scan = unicode_escape(t, i + 1, m, v);
            if (scan.ok() && kind == StrKind::CStr && v == 0) return Scan{0, m.bad_char};
            break;
        default: return Scan{0, m.bad_escape};
    }
    // Stored on success only, so after an error the caller's variable keeps its old value.
    if (scan.ok() && value != nullptr) *value = v;
    return scan;
}

}  // namespace

// -1 must be ruled out before the lookup, where it would index in front of the table. The end of
// the text is thus in no class.
bool has_class(int c, std::uint8_t cls) { return c >= 0 && (kByteClass.flags[c] & cls) != 0; }

// Without the unsigned cast, a signed char of 0xFF would read as -1, the mark for the end of the
// text.
int Text::at(std::size_t i) const { return i < s_.size() ? static_cast<unsigned char>(s_[i]) : -1; }

// `i` must be inside the text, as its byte is read before any check. For the bytes C3 A9, len is
// 2, the mask 0x7F >> 2 = 0x1F leaves 3 of the lead, and 3 << 6 | 0x29 gives U+00E9.
char32_t Text::code_point(std::size_t i, std::size_t& len) const {
    const auto b0 = static_cast<unsigned char>(s_[i]);
    if (b0 < 0x80) {
        len = 1;
        return b0;
    }
    len = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : 2;
    if (s_.size() - i < len) {  // cannot happen in checked text; stay in bounds anyway
        len = 1;
        return 0xFFFD;
    }
    char32_t cp = b0 & (0x7F >> len);
    for (std::size_t k = 1; k < len; ++k) {
        cp = (cp << 6) | (static_cast<unsigned char>(s_[i + k]) & 0x3F);
    }
    return cp;
}

// Returns the offset just past the identifier, or kNoMatch when none starts at `i`.
std::size_t Text::ident_end(std::size_t i) const {
    if (!ident_start(i)) return kNoMatch;
    const std::size_t n = s_.size();
    std::size_t j = i;
    for (;;) {
        while (j < n && has_class(static_cast<unsigned char>(s_[j]), kIdentContinue)) ++j;
        // An ASCII byte that stopped the inner loop ends the word; only a byte from 0x80 up has to
        // be decoded to decide.
        if (j >= n || static_cast<unsigned char>(s_[j]) < 0x80) return j;
        std::size_t len = 0;
        if (!is_xid_continue_nonascii(code_point(j, len))) return j;
        j += len;
    }
}

// `i` is just past the opening quote. Each round copies a plain run in one piece, then handles the
// byte that stopped it. `out` may be null when only the end is wanted; after an error it keeps
// what was appended so far.
Scan scan_cooked_string(const Text& t, std::size_t i, StrKind kind, String* out) {
    const KindMessages& m = kCooked[static_cast<int>(kind)];
    const std::uint8_t stop = stop_mask(kind, false);
    const char* data = t.data();
    const std::size_t n = t.size();
    for (;;) {
        const std::size_t run = i;  // start of the bytes that stand for themselves
        while (i < n && (kStops.flags[static_cast<unsigned char>(data[i])] & stop) == 0) ++i;
        if (out != nullptr) out->append(data + run, i - run);
        const int c = t.at(i);
        if (c < 0) return Scan{0, m.unterminated};
        if (c == '"') return Scan{t.suffix_end(i + 1), nullptr};
        if (c == '\r') {
            if (t.at(i + 1) != '\n') return Scan{0, m.bare_cr};
            // A CRLF goes into the contents as both bytes, not folded to one newline.
            if (out != nullptr) out->append(data + i, 2);
            i += 2;
        } else if (c == '\\') {
            char32_t value = kNoChar;
            const Scan e = escape(t, i + 1, kind, m, true, out != nullptr ? &value : nullptr);
            if (!e.ok()) return e;
            // With `out` null, escape was given no address and value is still kNoChar, so the null
            // pointer is not used. A line continuation also leaves kNoChar and appends nothing.
            if (value != kNoChar) append_utf8(*out, value);
            i = e.end;
        } else {  // a byte the kind forbids
            return Scan{0, m.bad_char};
        }
    }
}

// `i` is past the `r`, at the first `#` or, without any, at the quote.
Scan scan_raw_string(const Text& t, std::size_t i, StrKind kind) {
    const KindMessages& m = kRaw[static_cast<int>(kind)];
    std::size_t hashes = 0;
    while (t.at(i + hashes) == '#') ++hashes;
    // Tested before the count, so 300 hashes with no quote after them report the missing quote.
    if (t.at(i + hashes) != '"') return Scan{0, kNoRawQuote};
    if (hashes > 255) return Scan{0, kTooManyHashes};
    const std::uint8_t stop = stop_mask(kind, true);
    const char* data = t.data();
    const std::size_t n = t.size();
    for (std::size_t j = i + hashes + 1;;) {
        while (j < n && (kStops.flags[static_cast<unsigned char>(data[j])] & stop) == 0) ++j;
        const int c = t.at(j);
        if (c < 0) return Scan{0, m.unterminated};
        if (c == '"') {
            // In `r##"a"#b"##` the first inner quote has one `#` after it, not two, so the scan
            // moves on to `b`. Only the quote and the hashes just counted are skipped, so a quote
            // right behind them is still tried as the closing one. With no hashes, the first quote
            // closes.
            std::size_t k = 0;
            while (k < hashes && t.at(j + 1 + k) == '#') ++k;
            if (k == hashes) return Scan{t.suffix_end(j + 1 + hashes), nullptr};
            j += 1 + k;
        } else if (c == '\r') {
            if (t.at(j + 1) != '\n') return Scan{0, m.bare_cr};
            j += 2;
        } else {
            return Scan{0, m.bad_char};
        }
    }
}

// `i` is just past the opening quote. Since in_string is false, escape refuses a line break before
// line_continuation could use bare_cr, which is null here.
Scan scan_byte(const Text& t, std::size_t i) {
    static constexpr KindMessages m = {"unterminated byte literal",
                                       "invalid escape in byte literal", nullptr,
                                       "non-ASCII character in byte literal"};
    const int c = t.at(i);
    std::size_t j = i + 1;
    if (c < 0) return Scan{0, m.unterminated};
    if (c == '\\') {
        const Scan e = escape(t, i + 1, StrKind::ByteStr, m, false, nullptr);
        if (!e.ok()) return e;
        j = e.end;
    } else if (c >= 0x80) {
        return Scan{0, m.bad_char};
    }
    if (t.at(j) != '\'') {
        return Scan{0, t.at(j) < 0 ? m.unterminated : "byte literal may only contain one byte"};
    }
    return Scan{t.suffix_end(j + 1), nullptr};
}

// Lexer::quote calls this first and, when it fails, looks for a lifetime: in `'a,` no quote
// follows the `a`. `value` is set only once the closing quote is found.
Scan scan_char(const Text& t, std::size_t i, char32_t* value) {
    static constexpr KindMessages m = {"unterminated character literal",
                                       "invalid escape in character literal", nullptr, nullptr};
    const int c = t.at(i);
    if (c < 0) return Scan{0, m.unterminated};
    char32_t ch = 0;
    std::size_t j = 0;
    if (c == '\\') {
        const Scan e = escape(t, i + 1, StrKind::Str, m, false, &ch);
        if (!e.ok()) return e;
        j = e.end;
    } else {
        std::size_t len = 0;
        ch = t.code_point(i, len);
        j = i + len;
    }
    if (t.at(j) != '\'') return Scan{0, m.unterminated};
    if (value != nullptr) *value = ch;
    return Scan{t.suffix_end(j + 1), nullptr};
}

namespace {

// The digits, `.` and exponent of a float, or kNoMatch when the text is no float.
std::size_t float_digits(const Text& t, std::size_t i) {
    // `i` must be at a digit, as Lexer::token ensures, because that byte is stepped over unread.
    std::size_t j = i + 1;
    bool has_dot = false;
    bool has_exp = false;
    for (;;) {
        const int c = t.at(j);
        if (is_digit(c) || c == '_') {
            ++j;
        } else if (c == '.' && !has_dot) {
            ++j;
            // `1..2` is a range and `1.foo` a field or method: the dot is not ours.
            if (t.at(j) == '.' || t.ident_start(j)) return kNoMatch;
            has_dot = true;
        } else if (c == 'e' || c == 'E') {
            ++j;
            has_exp = true;
            break;
        } else {
            break;
        }
    }
    // `0x1e5` leaves here as no float: the loop stops at the `x`, before it could take the `e` for
    // an exponent.
    if (!has_exp) return has_dot ? j : kNoMatch;
    // Without exponent digits, `1.0e` is the float `1.0` with the suffix `e`.
    const std::size_t before_exp = has_dot ? j - 1 : kNoMatch;
    bool has_sign = false;
    bool has_value = false;
    for (;;) {
        const int c = t.at(j);
        if (c == '+' || c == '-') {
            // A sign after exponent digits is an operator, so `1e5+3` ends at the `+`. A second
            // sign before any digit, as in `1.0e+-2`, gives up the exponent and falls back to
            // `1.0`.
            if (has_value) break;
            if (has_sign) return before_exp;
            has_sign = true;
        } else if (is_digit(c)) {
            has_value = true;
        } else if (c != '_') {
            break;
        }
        ++j;
    }
    // `1e` has no dot to fall back on and yields kNoMatch; int_digits then reads the `1` and stops
    // at the `e`.
    return has_value ? j : before_exp;
}

// The digits of an integer, with its base prefix.
Scan int_digits(const Text& t, std::size_t i) {
    int base = 10;
    std::size_t j = i;
    if (t.at(i) == '0') {
        const int c = t.at(i + 1);
        base = c == 'x' ? 16 : c == 'o' ? 8 : c == 'b' ? 2 : 10;
        if (base != 10) j = i + 2;
    }
    bool empty = true;
    for (;; ++j) {
        const int c = t.at(j);
        // Skipped without clearing `empty`, so `0x_` still counts as having no digits.
        if (c == '_') continue;
        const int d = hex_value(c);
        if (d < 0) break;
        // `0b12` is an error at the 2, but in `0b1f32` the `f` has value 15 and ends the digits.
        // In base 10 a value past the base is at least 10, so the error concerns bases 2 and 8
        // only.
        if (d >= base) {
            if (d >= 10) break;  // a letter starts the suffix
            return Scan{0, base == 2 ? "invalid digit for a base 2 literal"
                                  : "invalid digit for a base 8 literal"};
        }
        empty = false;
    }
    if (empty) return Scan{0, "no valid digits found for number"};
    return Scan{j, nullptr};
}

}  // namespace

// The float form goes first, since int_digits would stop at the dot of `1.5`. If an identifier
// character still follows the float and its suffix, the text is tried again as an integer.
// `is_float` is only ever set to true, so the caller must start it at false.
Scan scan_number(const Text& t, std::size_t i, bool* is_float) {
    const std::size_t f = float_digits(t, i);
    if (f != kNoMatch) {
        const std::size_t end = t.suffix_end(f);
        if (!t.ident_continue(end)) {
            if (is_float != nullptr) *is_float = true;
            return Scan{end, nullptr};
        }
    }
    const Scan d = int_digits(t, i);
    if (!d.ok()) return d;
    const std::size_t end = t.suffix_end(d.end);
    if (t.ident_continue(end)) return Scan{0, "invalid character after number literal"};
    return Scan{end, nullptr};
}

std::size_t block_comment_end(const Text& t, std::size_t i) {
    const char* data = t.data();
    const std::size_t n = t.size();
    std::size_t depth = 0;
    std::size_t j = i;
    while (j + 1 < n) {
        if (data[j] == '/' && data[j + 1] == '*') {
            ++depth;
            j += 2;
        } else if (data[j] == '*' && data[j + 1] == '/') {
            if (--depth == 0) return j + 2;
            j += 2;
        } else {
            ++j;
        }
    }
    return kNoMatch;
}

// Gives the offset of the newline itself, which stays unread, or the text's size when none
// follows. The first test keeps `t.size() - i` from wrapping, and an `i` equal to the size is
// normal: a bare `///` at the end of the text leads to it.
std::size_t line_end(const Text& t, std::size_t i) {
    if (i >= t.size()) return t.size();
    const void* nl = std::memchr(t.data() + i, '\n', t.size() - i);
    if (nl == nullptr) return t.size();
    return static_cast<std::size_t>(static_cast<const char*>(nl) - t.data());
}

namespace {

// Length of the UTF-8 sequence at `p` (`n` bytes available, p[0] >= 0x80), or 0.
std::size_t utf8_sequence(const unsigned char* p, std::size_t n) {
    const unsigned b = p[0];
    std::size_t len = 0;
    // The range for the second byte, narrowed below for four leads: E0 80 fails as 0x80 is under
    // 0xA0, and ED A0, which would begin U+D800, as 0xA0 is over 0x9F.
    unsigned lo = 0x80;
    unsigned hi = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
        len = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        len = 3;
        if (b == 0xE0) lo = 0xA0;  // no overlong forms
        if (b == 0xED) hi = 0x9F;  // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        len = 4;
        if (b == 0xF0) lo = 0x90;
        if (b == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    // The length test must come first, as p[1] may lie past the end of the text.
    if (n < len || p[1] < lo || p[1] > hi) return 0;
    for (std::size_t k = 2; k < len; ++k) {
        if ((p[k] & 0xC0) != 0x80) return 0;
    }
    return len;
}

}  // namespace

// Returns the offset of the first byte of the bad sequence, or kNoMatch when the text is valid, as
// empty text is.
std::size_t first_invalid_utf8(Str s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n) {
        if (p[i] < 0x80) {
            // Eight ASCII bytes are passed at a time: the mask picks the top bit of each, so byte
            // order does not matter, and memcpy allows any alignment. The byte loop after it finds
            // the exact place and handles the last few bytes.
            while (i + 8 <= n) {
                std::uint64_t word = 0;
                std::memcpy(&word, p + i, 8);
                if ((word & 0x8080808080808080ULL) != 0) break;
                i += 8;
            }
            while (i < n && p[i] < 0x80) ++i;
            continue;
        }
        const std::size_t len = utf8_sequence(p + i, n - i);
        if (len == 0) return i;
        i += len;
    }
    return kNoMatch;
}

}  // namespace quorbet::syntax::detail
