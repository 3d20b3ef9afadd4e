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
    // The body ends at the first quote that as many hashes follow.
    for (std::size_t close = open + 1; close < text.size(); ++close) {
        if (text[close] != '"') continue;
        std::size_t k = 0;
        while (k < hashes && close + 1 + k < text.size() && text[close + 1 + k] == '#') ++k;
        if (k == hashes) return {text.substr(open + 1, close - open - 1), close + 1 + hashes};
    }
    return {};
}

LitKind with_suffix(Str text, std::size_t end, LitKind kind) {
    if (end == npos || !is_suffix(text.substr(end))) return LitKind::Verbatim;
    return kind;
}

// Numbers as the lexer reads them: an integer, unless a fraction, an exponent or, on a
// decimal integer, an f32/f64 suffix makes it a float (`1.`, `1.5`, `1e3`, `1f32`).
LitKind classify_number(Str text) {
    const Text t(text);
    bool is_float = false;
    const Scan scan = scan_number(t, 0, &is_float);
    if (!scan.ok() || scan.end != text.size()) return LitKind::Verbatim;
    if (is_float) return LitKind::Float;
    if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'o' || text[1] == 'b')) {
        return LitKind::Int;
    }
    std::size_t digits = 0;
    while (digits < text.size() && (is_digit(text[digits]) || text[digits] == '_')) ++digits;
    const Str suffix = text.substr(digits);
    return suffix == "f32" || suffix == "f64" ? LitKind::Float : LitKind::Int;
}

}  // namespace
}  // namespace detail

Str lit_kind_name(LitKind kind) {
    // In the order of the kinds.
    static constexpr Str kNames[] = {"string"_s, "byte string"_s, "byte"_s,  "char"_s,
                                     "int"_s,    "float"_s,       "bool"_s,  "verbatim"_s};
    return kNames[static_cast<int>(kind)];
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
    // When neither branch applies, the kind keeps its initial Verbatim and the text is still there
    // for printing.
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
    lit.text += '-';
    lit.text += number.text;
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
    // from_token sets Bool just for the two words, so text other than `true` means false.
    return text == "true";
}

}  // namespace quorbet::syntax
