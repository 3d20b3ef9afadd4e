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
    if (text[0] != '"') return nothing;
    String value;
    if (!detail::scan_cooked_string(detail::Text(text), 1, detail::StrKind::Str, &value).ok()) {
        return nothing;
    }
    return value;
}

Maybe<char32_t> LitNode::char_value() const {
    if (kind != LitKind::Char || text.empty() || text[0] != '\'') return nothing;
    char32_t value = 0;
    if (!detail::scan_char(detail::Text(text), 1, &value).ok()) return nothing;
    return value;
}

Maybe<bool> LitNode::bool_value() const {
    if (kind != LitKind::Bool) return nothing;
    return text == "true";
}

}  // namespace quorbet::syntax
