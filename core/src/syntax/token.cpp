// Token constructors, literal escaping, and the flat stream's group bookkeeping.
#include "syntax/token.hpp"

#include "base/invariant.hpp"

namespace quorbet::syntax {

Token Token::leaf(TokenKind kind, Str text, Span span, Spacing spacing, bool raw) {
    return Token{kind, Delimiter::None, spacing, raw, span, 0, 0, String(text)};
}

Token Token::string_literal(Str value, Span span) {
    static constexpr char kHex[] = "0123456789abcdef";
    // Written straight into the token's text.
    Token token{TokenKind::Literal, Delimiter::None, Spacing::Alone, false, span, 0, 0, String()};
    String& text = token.text;
    text.reserve(value.size() + 2);
    text += '"';
    for (char c : value) {
        const auto u = static_cast<unsigned char>(c);
        // The letter of a one-letter escape, else 0.
        char letter = 0;
        switch (c) {
            case '"': letter = '"'; break;
            case '\\': letter = '\\'; break;
            case '\n': letter = 'n'; break;
            case '\r': letter = 'r'; break;
            case '\t': letter = 't'; break;
            case '\0': letter = '0'; break;
            default: break;
        }
        if (letter != 0) {
            text += '\\';
            text += letter;
        } else if (u < 0x20 || u == 0x7f) {
            text += "\\x";
            text += kHex[u >> 4];
            text += kHex[u & 0xf];
        } else {
            text += c;  // printable ASCII and UTF-8 sequences pass through whole
        }
    }
    text += '"';
    return token;
}

Token Token::integer_literal(std::uint64_t value, Span span) {
    return Token{TokenKind::Literal, Delimiter::None, Spacing::Alone, false, span, 0, 0,
                 quorbet::to_string(value)};
}

bool Token::is_open(Delimiter d) const { return kind == TokenKind::Open && delimiter == d; }

bool Token::is_leaf() const {
    return kind == TokenKind::Ident || kind == TokenKind::Punct || kind == TokenKind::Literal;
}

std::size_t TokenStream::next_tree(std::size_t i) const {
    return tokens_[i].kind == TokenKind::Open ? i + tokens_[i].match + 1 : i + 1;
}

String Token::display_text() const {
    switch (kind) {
        case TokenKind::Ident: return raw ? "r#" + text : text;
        case TokenKind::Punct:
        case TokenKind::Literal: return text;
        case TokenKind::Open:
        case TokenKind::Close: break;
    }
    // By delimiter; U+27E6 and U+27E7 mark an invisible group.
    static constexpr const char* kOpen[] = {"(", "{", "[", "\xE2\x9F\xA6"};
    static constexpr const char* kClose[] = {")", "}", "]", "\xE2\x9F\xA7"};
    return (kind == TokenKind::Open ? kOpen : kClose)[static_cast<int>(delimiter)];
}

void TokenStream::push(Token token) {
    // A Close carries nothing of its own: it takes its delimiter and span from its Open.
    if (token.kind == TokenKind::Close) return close();
    if (token.kind == TokenKind::Open) {
        token.match = 0;
        open_.push_back(static_cast<std::uint32_t>(tokens_.size()));
    }
    tokens_.push_back(std::move(token));
}

// The new tokens below are built in place in the stream, so that no token is built
// beside it and dropped on the way.
Token& TokenStream::push_leaf(TokenKind kind, Str text, Span span, Spacing spacing, bool raw) {
    Token& t = tokens_.emplace_back();
    t.kind = kind;
    t.spacing = spacing;
    t.raw = raw;
    t.span = span;
    t.text.append(text);
    return t;
}

Token& TokenStream::open(Delimiter delimiter, Span span) {
    open_.push_back(static_cast<std::uint32_t>(tokens_.size()));
    Token& t = tokens_.emplace_back();
    t.kind = TokenKind::Open;
    t.delimiter = delimiter;
    t.span = span;
    return t;
}

void TokenStream::close() {
    if (open_.empty()) invariant_failed("unmatched closing delimiter");
    const std::uint32_t at = open_.back();
    open_.pop_back();
    const auto distance = static_cast<std::uint32_t>(tokens_.size() - at);
    Token& t = tokens_.emplace_back();
    const Token& opened = tokens_[at];
    t.kind = TokenKind::Close;
    t.delimiter = opened.delimiter;
    t.span = opened.span;
    t.match = distance;
    tokens_[at].match = distance;
}

void TokenStream::push_unmatched_close(Delimiter delimiter, Span span) {
    // A fragment lexed onto the end of a stream closes the stream's own open group.
    if (!open_.empty()) return close();
    Token& t = tokens_.emplace_back();
    t.kind = TokenKind::Close;
    t.delimiter = delimiter;
    t.span = span;
    ++unmatched_closes_;
}

void TokenStream::grow_for(std::size_t more) {
    // Geometric growth: generators append many small pieces, and reserving exactly
    // what each needs would copy the whole stream every time.
    const std::size_t needed = tokens_.size() + more;
    // With 100 tokens in a capacity of 100, adding 3 reserves 200, while adding 150 reserves the
    // 250 needed.
    const std::size_t doubled = 2 * tokens_.capacity();
    if (needed > tokens_.capacity()) tokens_.reserve(needed > doubled ? needed : doubled);
}

void TokenStream::append(const TokenStream& other) {
    grow_for(other.tokens_.size());
    for (const Token& t : other.tokens_) {
        // Matched groups keep their relative distances; only unmatched ends need work.
        if ((t.kind == TokenKind::Open || t.kind == TokenKind::Close) && t.match == 0) {
            // Appending a lone `}` to `{ a` closes that group here with distance 2. An Open is
            // recorded at its new position in this stream.
            push(t);
        } else {
            tokens_.push_back(t);
        }
    }
}

void TokenStream::append(TokenStream&& other) {
    // Into an empty stream the tokens move whole, unless this stream has reserved
    // more room than `other` holds: the room is kept for what follows.
    if (tokens_.empty() && open_.empty() && other.unmatched_closes_ == 0 &&
        other.tokens_.capacity() >= tokens_.capacity()) {
        *this = std::move(other);
        return;
    }
    grow_for(other.tokens_.size());
    for (Token& t : other.tokens_) {
        if ((t.kind == TokenKind::Open || t.kind == TokenKind::Close) && t.match == 0) {
            push(std::move(t));
        } else {
            tokens_.push_back(std::move(t));
        }
    }
    other.tokens_.clear();
    other.open_.clear();
    other.unmatched_closes_ = 0;
}

void TokenStream::append_tree(const TokenStream& from, std::size_t i) {
    const std::size_t end = from.next_tree(i);
    grow_for(end - i);
    for (; i < end; ++i) tokens_.push_back(from.tokens_[i]);
}

std::size_t TokenStream::first_open_deeper_than(std::size_t limit) const {
    std::size_t depth = 0;
    for (std::size_t i = 0; i < tokens_.size(); ++i) {
        if (tokens_[i].kind == TokenKind::Open) {
            // For `((a))` and a limit of 1, the second Open reaches depth 2 and its index 1 is
            // returned. The stream's size means that no group is that deep.
            if (++depth > limit) return i;
        } else if (tokens_[i].kind == TokenKind::Close && depth > 0) {
            --depth;
        }
    }
    return tokens_.size();
}

// Memberwise copies are enough: groups are linked by distances and positions, not by pointers into
// the list.
TokenStream::TokenStream(const TokenStream& other) = default;
TokenStream::TokenStream(TokenStream&& other) noexcept = default;
TokenStream& TokenStream::operator=(TokenStream&& other) noexcept = default;
TokenStream& TokenStream::operator=(const TokenStream& other) = default;
TokenStream::~TokenStream() = default;

}  // namespace quorbet::syntax
