// The lexer's driver: one pass over the text that skips whitespace and comments,
// turns doc comments into `#[doc = "..."]`, keeps groups on an explicit stack and
// hands literal forms to the scanners of lexer_scan.cpp.
#include "syntax/lexer.hpp"

#include <utility>

#include "syntax/lexer_scan.hpp"
#include "syntax/unicode_xid.hpp"

namespace quorbet::syntax {

namespace detail {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

void append_unicode_escape(String& out, char32_t cp) {
    char digits[8];
    int n = 0;
    do {
        digits[n++] = kHexDigits[cp & 0xF];
        cp >>= 4;
    } while (cp != 0);
    out += "\\u{";
    while (n > 0) out += digits[--n];
    out += '}';
}


// The string literal of a doc comment's text, escaped as `proc_macro2::Literal::string`
// escapes it (`char::escape_debug`, but `'` as it is and `\0` before an octal digit
// written `\x00`), onto `out`. False for a carriage return that ends no line (CRLF).
bool doc_string_literal(const Text& text, std::size_t begin, std::size_t end, String& out) {
    out.reserve(end - begin + 2);
    out += '"';
    std::size_t run = begin;  // start of the bytes not yet copied
    for (std::size_t i = begin; i < end;) {
        const int c = text.at(i);
        if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"') {
            ++i;
            continue;
        }
        std::size_t len = 0;
        const char32_t cp = text.code_point(i, len);
        if (cp >= 0x80 && !is_unicode_escaped_nonascii(cp)) {
            i += len;
            continue;
        }
        out.append(text.data() + run, i - run);
        switch (cp) {
            case 0: {
                const int next = i + 1 < end ? text.at(i + 1) : -1;
                out += next >= '0' && next <= '7' ? "\\x00" : "\\0";
                break;
            }
            case '\t': out += "\\t"; break;
            case '\r':
                if (i + 1 >= end || text.at(i + 1) != '\n') return false;
                out += "\\r";
                break;
            case '\n': out += "\\n"; break;
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            default: append_unicode_escape(out, cp);
        }
        i += len;
        run = i;
    }
    out.append(text.data() + run, end - run);
    out += '"';
    return true;
}

bool is_reserved_raw(Str name) {
    return name == "_" || name == "crate" || name == "self" || name == "super" || name == "Self";
}

// Appends the character at `i` as an error shows it: itself when printable, else its
// code point.
void describe_char(const Text& text, std::size_t i, String& out) {
    std::size_t len = 0;
    const char32_t cp = text.code_point(i, len);
    if (cp >= 0x20 && cp != 0x7F && (cp < 0x80 || !is_unicode_escaped_nonascii(cp))) {
        out += '`';
        out.append(text.data() + i, len);
        out += '`';
        return;
    }
    out += "U+";
    int shift = 20;  // at least four digits
    while (shift > 12 && (cp >> shift) == 0) shift -= 4;
    for (; shift >= 0; shift -= 4) out += "0123456789ABCDEF"[(cp >> shift) & 0xF];
}

// The ERROR token that rustc prints for a failed macro expansion in expression or type
// position; proc_macro2 reads it back as one literal.
constexpr Str kErrorToken = "(/*ERROR*/)"_s;

class Lexer {
public:
    explicit Lexer(Str source, const LexOptions& options, LexOutput& out)
        : text_(source), options_(options), out_(out) {}

    void run();

private:
    bool failed() const { return out_.error.has_value(); }
    // Records the error at `offset`: `message` with `{}` replaced by `word`.
    void fail(std::size_t offset, const char* message, Str word = Str());

    void skip_trivia();
    bool doc_comment();
    void token();
    void literal(Scan scan, std::size_t begin);
    void prefixed_word(std::size_t begin);
    void ident(std::size_t begin);
    void raw_ident(std::size_t begin);
    void quote(std::size_t begin);
    void open(std::size_t begin, Delimiter delimiter);
    void close(std::size_t begin, Delimiter delimiter);

    bool punct_at(std::size_t i) const;
    // The span of a new token for the source range [begin, end).
    Span span_for(std::size_t begin, std::size_t end);
    // A token read from the text has its own span as its origin, with `positional`.
    void mark_origin(Token& token) const {
        if (options_.positional) token.origin = token.span.id;
    }
    // Appends a leaf token of `kind` for the source range [begin, end).
    void emit(TokenKind kind, Str text, std::size_t begin, std::size_t end,
              Spacing spacing = Spacing::Alone, bool raw = false) {
        mark_origin(out_.tokens.push_leaf(kind, text, span_for(begin, end), spacing, raw));
    }

    Text text_;
    const LexOptions& options_;
    LexOutput& out_;
    std::size_t pos_ = 0;
    // Offsets of the delimiters this text opened and has not closed, innermost last.
    Vec<std::size_t> open_;
};

void Lexer::run() {
    const std::size_t bad = first_invalid_utf8(Str(text_.data(), text_.size()));
    if (bad != kNoMatch) return fail(bad, "invalid UTF-8");
    if (text_.starts_with(0, "\xEF\xBB\xBF")) pos_ = 3;  // a byte order mark
    // Rust text has about one token per four bytes; a third avoids regrowth.
    out_.tokens.reserve(text_.size() / 3 + 8);
    if (options_.positional) out_.ranges.reserve(text_.size() / 3 + 8);
    for (;;) {
        skip_trivia();
        if (failed()) return;
        if (pos_ >= text_.size()) break;
        if (text_.at(pos_) == '/' && doc_comment()) {
            if (failed()) return;
            continue;
        }
        token();
        if (failed()) return;
    }
    if (open_.empty() || options_.allow_unbalanced) return;
    const std::size_t at = open_.back();
    fail(at, "unclosed delimiter `{}`", text_.slice(at, at + 1));
}

// Skips whitespace and comments that are not doc comments.
void Lexer::skip_trivia() {
    for (;;) {
        const int c = text_.at(pos_);
        if (c < 0) return;
        if (c >= 0x80) {
            std::size_t len = 0;
            const char32_t cp = text_.code_point(pos_, len);
            // Left-to-right and right-to-left marks count as whitespace in Rust.
            if (!is_whitespace_nonascii(cp) && cp != 0x200E && cp != 0x200F) return;
            pos_ += len;
            continue;
        }
        if (has_class(c, kSpace)) {
            ++pos_;
            continue;
        }
        if (c != '/') return;
        const int c1 = text_.at(pos_ + 1);
        const int c2 = text_.at(pos_ + 2);
        if (c1 == '/') {
            if (c2 == '!' || (c2 == '/' && text_.at(pos_ + 3) != '/')) return;  // doc comment
            pos_ = line_end(text_, pos_);
        } else if (c1 == '*') {
            if (text_.starts_with(pos_, "/**/")) {
                pos_ += 4;
                continue;
            }
            if (c2 == '!' || (c2 == '*' && text_.at(pos_ + 3) != '*')) return;  // doc comment
            const std::size_t end = block_comment_end(text_, pos_);
            if (end == kNoMatch) return fail(pos_, "unterminated block comment");
            pos_ = end;
        } else {
            return;
        }
    }
}

// Lexes the doc comment at pos_, if there is one.
bool Lexer::doc_comment() {
    const std::size_t begin = pos_;
    const int c1 = text_.at(begin + 1);
    const int c2 = text_.at(begin + 2);
    const int c3 = text_.at(begin + 3);
    const bool inner = c2 == '!';
    bool block = false;
    if (c1 == '*' && (inner || (c2 == '*' && c3 != '*'))) {
        block = true;
    } else if (!(c1 == '/' && (inner || (c2 == '/' && c3 != '/')))) {
        return false;
    }
    const std::size_t text_begin = begin + 3;
    std::size_t end = 0;
    std::size_t text_end = 0;
    if (block) {
        end = block_comment_end(text_, begin);
        if (end == kNoMatch) {
            fail(begin, "unterminated block doc comment");
            return true;
        }
        text_end = end - 2;
    } else {
        end = line_end(text_, text_begin);
        text_end = end;
        // The `\r` of a CRLF line end is not part of the text.
        if (end < text_.size() && text_end > text_begin && text_.at(text_end - 1) == '\r') {
            --text_end;
        }
    }
    String literal;
    if (!doc_string_literal(text_, text_begin, text_end, literal)) {
        fail(begin, "bare carriage return in doc comment");
        return true;
    }
    // `#`, `!` for an inner comment, and `[doc = "..."]`, all with the comment's range.
    emit(TokenKind::Punct, "#"_s, begin, end);
    if (inner) emit(TokenKind::Punct, "!"_s, begin, end);
    mark_origin(out_.tokens.open(Delimiter::Bracket, span_for(begin, end)));
    emit(TokenKind::Ident, "doc"_s, begin, end);
    emit(TokenKind::Punct, "="_s, begin, end);
    emit(TokenKind::Literal, literal, begin, end);
    out_.tokens.close();
    pos_ = end;
    return true;
}

void Lexer::token() {
    const std::size_t p = pos_;
    const int c = text_.at(p);
    switch (c) {
        case '(':
            if (text_.starts_with(p, kErrorToken)) return literal(Scan{p + kErrorToken.size()}, p);
            return open(p, Delimiter::Parenthesis);
        case '[': return open(p, Delimiter::Bracket);
        case '{': return open(p, Delimiter::Brace);
        case ')': return close(p, Delimiter::Parenthesis);
        case ']': return close(p, Delimiter::Bracket);
        case '}': return close(p, Delimiter::Brace);
        case '"': return literal(scan_cooked_string(text_, p + 1, StrKind::Str), p);
        case '\'': return quote(p);
        case 'r':
        case 'b':
        case 'c': return prefixed_word(p);
        default: break;
    }
    if (is_digit(c)) return literal(scan_number(text_, p), p);
    if (has_class(c, kPunct)) {
        const Spacing spacing = punct_at(p + 1) ? Spacing::Joint : Spacing::Alone;
        emit(TokenKind::Punct, Str(text_.data() + p, 1), p, p + 1, spacing);
        pos_ = p + 1;
        return;
    }
    if (text_.ident_start(p)) return ident(p);
    fail(p, "unexpected character ");
    describe_char(text_, p, out_.error->message);
}

void Lexer::literal(Scan scan, std::size_t begin) {
    if (!scan.ok()) return fail(begin, scan.error);
    emit(TokenKind::Literal, text_.slice(begin, scan.end), begin, scan.end);
    pos_ = scan.end;
}

// A word that starts with `r`, `b` or `c`: a (raw, byte or C) string or a byte when
// a quote, `#` or `r` and a quote or `#` follow (no identifier may start so), a raw
// identifier after `r#`, else an identifier.
void Lexer::prefixed_word(std::size_t begin) {
    const int c0 = text_.at(begin);
    const int c1 = text_.at(begin + 1);
    const int c2 = text_.at(begin + 2);
    if (c0 == 'r') {
        if (c1 == '"' || (c1 == '#' && (c2 == '#' || c2 == '"'))) {
            return literal(scan_raw_string(text_, begin + 1, StrKind::Str), begin);
        }
        return c1 == '#' ? raw_ident(begin) : ident(begin);
    }
    const StrKind kind = c0 == 'b' ? StrKind::ByteStr : StrKind::CStr;
    if (c1 == '"') return literal(scan_cooked_string(text_, begin + 2, kind), begin);
    if (c1 == '\'' && c0 == 'b') return literal(scan_byte(text_, begin + 2), begin);
    if (c1 == 'r' && (c2 == '"' || c2 == '#')) {
        return literal(scan_raw_string(text_, begin + 2, kind), begin);
    }
    ident(begin);
}

void Lexer::ident(std::size_t begin) {
    const std::size_t end = text_.ident_end(begin);
    emit(TokenKind::Ident, text_.slice(begin, end), begin, end);
    pos_ = end;
}

void Lexer::raw_ident(std::size_t begin) {
    const std::size_t end = text_.ident_end(begin + 2);
    if (end == kNoMatch) return fail(begin, "expected an identifier after `r#`");
    const Str name = text_.slice(begin + 2, end);
    if (is_reserved_raw(name)) {
        return fail(begin, "`r#{}` cannot be a raw identifier", name);
    }
    emit(TokenKind::Ident, name, begin, end, Spacing::Alone, true);
    pos_ = end;
}

// A character literal, else the `'` of a lifetime (a Joint punct before its name).
void Lexer::quote(std::size_t begin) {
    const Scan ch = scan_char(text_, begin + 1);
    if (ch.ok()) return literal(ch, begin);
    const bool raw = text_.starts_with(begin + 1, "r#");
    const std::size_t name = begin + 1 + (raw ? 2 : 0);
    const std::size_t end = text_.ident_end(name);
    if (end == kNoMatch) {
        return fail(begin, text_.at(begin + 1) == '\'' ? "empty character literal" : ch.error);
    }
    const Str word = text_.slice(name, end);
    if (raw && is_reserved_raw(word)) {
        return fail(begin, "`'r#{}` cannot be a raw lifetime", word);
    }
    if (text_.at(end) == '\'') {
        return fail(begin, "character literal may only contain one character");
    }
    if (text_.at(end) == '#' && !raw) {
        return fail(begin, "unexpected `#` after lifetime `'{}`", word);
    }
    emit(TokenKind::Punct, "'"_s, begin, begin + 1, Spacing::Joint);
    pos_ = begin + 1;
}

// Whether a punct character that is no comment start is at `i`.
bool Lexer::punct_at(std::size_t i) const {
    const int c = text_.at(i);
    if (!has_class(c, kPunct)) return false;
    // A `/` that opens a comment does not count, so in `+// note` the `+` is Alone, just as it is
    // before a space.
    if (c == '/') {
        const int next = text_.at(i + 1);
        return next != '/' && next != '*';
    }
    return true;
}

void Lexer::open(std::size_t begin, Delimiter delimiter) {
    mark_origin(out_.tokens.open(delimiter, span_for(begin, begin + 1)));
    open_.push_back(begin);
    pos_ = begin + 1;
}

void Lexer::close(std::size_t begin, Delimiter delimiter) {
    if (open_.empty()) {
        if (!options_.allow_unbalanced) {
            return fail(begin, "unexpected closing delimiter `{}`", text_.slice(begin, begin + 1));
        }
        out_.tokens.push_unmatched_close(
            delimiter, options_.positional ? Span::call_site() : options_.span);
    } else {
        const int opened = text_.at(open_.back());
        const char expected = opened == '(' ? ')' : opened == '{' ? '}' : ']';
        if (expected != text_.at(begin)) {
            fail(begin, "mismatched closing delimiter `{}`, expected `", text_.slice(begin, begin + 1));
            out_.error->message += expected;
            out_.error->message += '`';
            return;
        }
        open_.pop_back();
        out_.tokens.close();
        // An Open's range covers its whole group, as a group's span does; the Close
        // carries the Open's span.
        if (options_.positional) {
            out_.ranges[out_.tokens[out_.tokens.size() - 1].span.id - 1].end = begin + 1;
        }
    }
    pos_ = begin + 1;
}

void Lexer::fail(std::size_t offset, const char* message, Str word) {
    LexError& error = out_.error.emplace();
    error.offset = offset;
    for (const char* at = message; *at != '\0'; ++at) {
        if (at[0] == '{' && at[1] == '}') {
            error.message += word;
            ++at;
        } else {
            error.message += *at;
        }
    }
}

// With `positional`, a new span id whose range is [begin, end).
Span Lexer::span_for(std::size_t begin, std::size_t end) {
    if (!options_.positional) return options_.span;
    out_.ranges.push_back(SourceRange{begin, end});
    return Span{static_cast<std::uint32_t>(out_.ranges.size())};
}

}  // namespace
}  // namespace detail

LexOutput lex(Str source, const LexOptions& options) {
    LexOutput out;
    lex_append(source, options, out);
    return out;
}

void lex_append(Str source, const LexOptions& options, LexOutput& out) {
    detail::Lexer(source, options, out).run();
}

String unmatched_delimiter(char ch) {
    const bool closing = ch == ')' || ch == ']' || ch == '}';
    String message(closing ? "unexpected closing delimiter `" : "unclosed delimiter `");
    message += ch;
    message += '`';
    return message;
}

}  // namespace quorbet::syntax
