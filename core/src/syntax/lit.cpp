// Literal nodes: classifying a literal's source text and decoding string, char and
// boolean values.
#include "syntax/lit.hpp"

#include "syntax/lexer_scan.hpp"

namespace quorbet::syntax {
namespace detail {
namespace {

constexpr std::size_t npos = Str::npos;

// A literal's suffix is empty or an identifier (`u8`, `f32`, or anything else); any
// byte past ASCII counts as an identifier character here.
bool is_suffix(Str s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80 && !has_class(c, i == 0 ? kIdentStart : kIdentContinue)) return false;
    }
    return true;
}

// Index just past the quote closing a body that starts at `i`; npos when unclosed.
std::size_t skip_quoted(Str text, std::size_t i, char quote) {
    for (; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == quote) {
            return i + 1;
        }
    }
    return npos;
}

// The body of a raw string whose hashes start at `i` (`#"..."#`), and the index
// just past its closing quote and hashes.
struct RawBody {
    Str contents;
    std::size_t end = npos;
};

RawBody raw_body(Str text, std::size_t i) {
    std::size_t hashes = 0;
    while (i + hashes < text.size() && text[i + hashes] == '#') ++hashes;
    const std::size_t open = i + hashes;
    if (open >= text.size() || text[open] != '"') return {};
    const String closing = "\"" + String(hashes, '#');
    const std::size_t close = text.find(closing, open + 1);
    if (close == npos) return {};
    return {text.substr(open + 1, close - open - 1), close + closing.size()};
}

LitKind with_suffix(Str text, std::size_t end, LitKind kind) {
    if (end == npos || !is_suffix(text.substr(end))) return LitKind::Verbatim;
    return kind;
}

std::size_t skip_digits(Str text, std::size_t i) {
    while (i < text.size() && (is_digit(text[i]) || text[i] == '_')) ++i;
    return i;
}

// `0x`, `0o` and `0b` integers: digits of the base and `_`, then a suffix.
LitKind classify_prefixed(Str text, int base) {
    std::size_t i = 2;
    bool has_digit = false;
    for (; i < text.size(); ++i) {
        if (text[i] == '_') continue;
        const int value = hex_value(text[i]);
        if (value < 0 || (base != 16 && !is_digit(text[i]))) break;
        if (value >= base) return LitKind::Verbatim;
        has_digit = true;
    }
    if (!has_digit) return LitKind::Verbatim;
    return with_suffix(text, i, LitKind::Int);
}

// Index past an exponent (`e3`, `E-7`, `e+1_0`) at `i`; `i` itself when there is
// none (the `e` then starts a suffix), npos when a sign has no digits after it.
std::size_t skip_exponent(Str text, std::size_t i) {
    if (i >= text.size() || (text[i] != 'e' && text[i] != 'E')) return i;
    std::size_t j = i + 1;
    const bool signed_exponent = j < text.size() && (text[j] == '+' || text[j] == '-');
    if (signed_exponent) ++j;
    const std::size_t end = skip_digits(text, j);
    for (std::size_t k = j; k < end; ++k)
        if (is_digit(text[k])) return end;
    return signed_exponent ? npos : i;
}

// Decimal numbers: an integer, unless a fraction, an exponent or an f32/f64
// suffix makes it a float (`1.`, `1.5`, `1e3`, `1f32`).
LitKind classify_decimal(Str text) {
    std::size_t i = skip_digits(text, 0);
    bool is_float = false;
    if (i < text.size() && text[i] == '.') {
        if (i + 1 == text.size()) return LitKind::Float;
        if (!is_digit(text[i + 1])) return LitKind::Verbatim;
        i = skip_digits(text, i + 1);
        is_float = true;
    }
    const std::size_t after_exponent = skip_exponent(text, i);
    if (after_exponent == npos) return LitKind::Verbatim;
    is_float = is_float || after_exponent != i;
    const Str suffix = text.substr(after_exponent);
    if (!is_suffix(suffix)) return LitKind::Verbatim;
    if (suffix == "f32" || suffix == "f64") return LitKind::Float;
    return is_float ? LitKind::Float : LitKind::Int;
}

LitKind classify_number(Str text) {
    if (text.size() > 1 && text[0] == '0') {
        if (text[1] == 'x') return classify_prefixed(text, 16);
        if (text[1] == 'o') return classify_prefixed(text, 8);
        if (text[1] == 'b') return classify_prefixed(text, 2);
    }
    return classify_decimal(text);
}

void append_utf8(String& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// `\u{...}` with `i` at the `{`: one to six hex digits (`_` allowed after the
// first) naming a Unicode scalar value. Leaves `i` at the `}`.
Maybe<char32_t> unicode_escape(Str s, std::size_t& i) {
    if (i >= s.size() || s[i] != '{') return nothing;
    const std::size_t close = s.find('}', i);
    if (close == npos || close == i + 1 || s[i + 1] == '_') return nothing;
    char32_t value = 0;
    int digits = 0;
    for (std::size_t k = i + 1; k < close; ++k) {
        if (s[k] == '_') continue;
        const int v = hex_value(s[k]);
        if (v < 0 || ++digits > 6) return nothing;
        value = value * 16 + static_cast<char32_t>(v);
    }
    if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return nothing;
    i = close;
    return value;
}

// The escape after a backslash, with `i` at the character after the backslash;
// leaves `i` on the escape's last character. False for an invalid escape.
bool unescape_one(Str s, std::size_t& i, bool allow_continuation,
                  String& out) {
    switch (s[i]) {
        case 'n': out += '\n'; return true;
        case 'r': out += '\r'; return true;
        case 't': out += '\t'; return true;
        case '\\': out += '\\'; return true;
        case '0': out += '\0'; return true;
        case '\'': out += '\''; return true;
        case '"': out += '"'; return true;
        case 'x': {
            if (i + 2 >= s.size()) return false;
            const int high = hex_value(s[i + 1]);
            const int low = hex_value(s[i + 2]);
            if (high < 0 || low < 0 || high > 7) return false;
            out += static_cast<char>(high * 16 + low);
            i += 2;
            return true;
        }
        case 'u': {
            ++i;
            const Maybe<char32_t> c = unicode_escape(s, i);
            if (!c) return false;
            append_utf8(out, *c);
            return true;
        }
        case '\r':
        case '\n':
            // A line continuation: the newline and the whitespace after it vanish.
            if (!allow_continuation) return false;
            if (s[i] == '\r' && (i + 1 >= s.size() || s[i + 1] != '\n')) return false;
            while (i + 1 < s.size() && (s[i + 1] == ' ' || s[i + 1] == '\t' || s[i + 1] == '\n' ||
                                        s[i + 1] == '\r')) {
                ++i;
            }
            return true;
        default: return false;
    }
}

Maybe<String> unescape(Str s, bool allow_continuation) {
    String out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i >= s.size() || !unescape_one(s, i, allow_continuation, out)) return nothing;
    }
    return out;
}

// The one code point that `s` encodes in UTF-8; nothing for any other text.
Maybe<char32_t> single_code_point(Str s) {
    if (s.empty()) return nothing;
    const auto lead = static_cast<unsigned char>(s[0]);
    std::size_t length = 1;
    char32_t value = lead;
    if (lead >= 0xF0) {
        length = 4;
        value = lead & 0x07;
    } else if (lead >= 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0x80) {
        return nothing;
    }
    if (s.size() != length) return nothing;
    for (std::size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(s[k]);
        if ((byte & 0xC0) != 0x80) return nothing;
        value = (value << 6) | (byte & 0x3F);
    }
    return value;
}

}  // namespace
}  // namespace detail

Str lit_kind_name(LitKind kind) {
    switch (kind) {
        case LitKind::Str: return "string";
        case LitKind::ByteStr: return "byte string";
        case LitKind::Byte: return "byte";
        case LitKind::Char: return "char";
        case LitKind::Int: return "int";
        case LitKind::Float: return "float";
        case LitKind::Bool: return "bool";
        case LitKind::Verbatim: return "verbatim";
    }
    return "verbatim";
}

LitKind classify_literal(Str text) {
    using detail::with_suffix;
    if (text.empty()) return LitKind::Verbatim;
    const char next = text.size() > 1 ? text[1] : '\0';
    const char third = text.size() > 2 ? text[2] : '\0';
    switch (text[0]) {
        case '"': return with_suffix(text, detail::skip_quoted(text, 1, '"'), LitKind::Str);
        case '\'':
            if (next == '\'') return LitKind::Verbatim;
            return with_suffix(text, detail::skip_quoted(text, 1, '\''), LitKind::Char);
        case 'r':
            if (next != '#' && next != '"') return LitKind::Verbatim;
            return with_suffix(text, detail::raw_body(text, 1).end, LitKind::Str);
        case 'b':
            if (next == '"') {
                return with_suffix(text, detail::skip_quoted(text, 2, '"'), LitKind::ByteStr);
            }
            if (next == '\'' && third != '\'') {
                return with_suffix(text, detail::skip_quoted(text, 2, '\''), LitKind::Byte);
            }
            if (next == 'r' && (third == '#' || third == '"')) {
                return with_suffix(text, detail::raw_body(text, 2).end, LitKind::ByteStr);
            }
            return LitKind::Verbatim;
        case '-': {
            // A negative number written as one token (as `Literal::i32_suffixed(-1)` does).
            if (!detail::is_digit(next)) return LitKind::Verbatim;
            const LitKind number = detail::classify_number(text.substr(1));
            return number == LitKind::Int || number == LitKind::Float ? number : LitKind::Verbatim;
        }
        default:
            // Everything else, C strings (`c"..."`, `cr"..."`) included, is verbatim.
            if (detail::is_digit(text[0])) return detail::classify_number(text);
            return LitKind::Verbatim;
    }
}

LitNode LitNode::from_token(const Token& token) {
    LitNode lit;
    lit.span = SpanRange::of(token.span);
    lit.text = token.display_text();
    if (token.kind == TokenKind::Literal) {
        lit.kind = classify_literal(token.text);
    } else if (token.is_ident("true") || token.is_ident("false")) {
        lit.kind = LitKind::Bool;
    }
    return lit;
}

LitNode LitNode::negative(const Token& minus, const Token& number) {
    LitNode lit;
    lit.span = SpanRange{minus.span, number.span};
    lit.text = "-" + number.text;
    const LitKind kind =
        number.kind == TokenKind::Literal ? classify_literal(number.text) : LitKind::Verbatim;
    lit.kind = kind == LitKind::Int || kind == LitKind::Float ? kind : LitKind::Verbatim;
    return lit;
}

Maybe<String> LitNode::string_value() const {
    if (kind != LitKind::Str || text.empty()) return nothing;
    if (text[0] == 'r') {
        const detail::RawBody raw = detail::raw_body(text, 1);
        if (raw.end == detail::npos) return nothing;
        return String(raw.contents);
    }
    const std::size_t end = detail::skip_quoted(text, 1, '"');
    if (text[0] != '"' || end == detail::npos) return nothing;
    return detail::unescape(Str(text).substr(1, end - 2), true);
}

Maybe<char32_t> LitNode::char_value() const {
    if (kind != LitKind::Char || text.empty() || text[0] != '\'') return nothing;
    const std::size_t end = detail::skip_quoted(text, 1, '\'');
    if (end == detail::npos) return nothing;
    const Maybe<String> contents =
        detail::unescape(Str(text).substr(1, end - 2), false);
    if (!contents) return nothing;
    return detail::single_code_point(*contents);
}

Maybe<bool> LitNode::bool_value() const {
    if (kind != LitKind::Bool) return nothing;
    return text == "true";
}

}  // namespace quorbet::syntax
