// Token model of the engine: a token stream is one flat array of tokens in which
// every group is an Open token, its contents, and a Close token. An Open knows the
// distance to its Close (and back), so skipping a group is one step and a cursor is
// an index. Streams own their tokens; nothing points into another stream.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/str.hpp"
#include "base/string.hpp"
#include "base/vec.hpp"

namespace quorbet::syntax {

// A span handle: 0 is the call site of the macro, k > 0 the span of input token k.
// Spans never travel as positions; the shim on the Rust side owns the real spans.
struct Span {
    std::uint32_t id = 0;

    // Input ids are below this bit; with it, a span is the call site placed at the
    // input token's position: names in fixed code resolve where the derive is called
    // (a local such as `__inner` stays reachable when the user's token came from a
    // `macro_rules!` expansion), while rustc reports what the code lacks at the token.
    static constexpr std::uint32_t kPlaced = 0x80000000u;

    [[nodiscard]] static constexpr Span call_site() { return Span{0}; }
    [[nodiscard]] static constexpr Span placed_at(Span input) {
        return input.id == 0 ? input : Span{input.input_id() | kPlaced};
    }
    [[nodiscard]] constexpr bool is_call_site() const { return id == 0; }
    [[nodiscard]] constexpr bool is_placed() const { return (id & kPlaced) != 0; }
    // The input token whose position the span has: `id` without the placed bit.
    [[nodiscard]] constexpr std::uint32_t input_id() const { return id & ~kPlaced; }
    friend constexpr bool operator==(Span a, Span b) { return a.id == b.id; }
    friend constexpr bool operator!=(Span a, Span b) { return a.id != b.id; }
};

// The spans of a node's first and last tokens. Stable Rust cannot join spans, so a
// diagnostic covers a node by starting at `first` and ending at `last`.
struct SpanRange {
    Span first;
    Span last;

    [[nodiscard]] static constexpr SpanRange call_site() { return SpanRange{}; }
    [[nodiscard]] static constexpr SpanRange of(Span s) { return SpanRange{s, s}; }
    friend constexpr bool operator==(SpanRange a, SpanRange b) {
        return a.first == b.first && a.last == b.last;
    }
    friend constexpr bool operator!=(SpanRange a, SpanRange b) { return !(a == b); }
};

enum class TokenKind : std::uint8_t { Ident, Punct, Literal, Open, Close };

// `None` is the invisible delimiter that `macro_rules!` puts around an interpolated
// fragment (`$t:ty`): it groups tokens without any text of its own.
enum class Delimiter : std::uint8_t { Parenthesis, Brace, Bracket, None };

// Joint: the next token is a Punct written directly after this one (`::`, `=>`).
enum class Spacing : std::uint8_t { Alone, Joint };

struct Token {
    TokenKind kind = TokenKind::Punct;
    Delimiter delimiter = Delimiter::None;  // Open and Close
    Spacing spacing = Spacing::Alone;       // Punct
    bool raw = false;                       // Ident written `r#name`; `text` holds `name`
    Span span;                              // Close tokens carry the span of their Open
    // For a leaf read from the macro's input: its input id, so that emitting it
    // unchanged reproduces the original token exactly. 0 for a token made here.
    std::uint32_t origin = 0;
    // Open: index distance to the matching Close; Close: distance back to its Open.
    // 0 while the partner has not been seen (a stream under construction).
    std::uint32_t match = 0;
    // Ident: its name without `r#`; Punct: the one character; Literal: its source text.
    String text;

    // An Ident, Punct or Literal token with the given text: the one constructor of
    // leaves, which the named ones below call.
    [[nodiscard]] static Token leaf(TokenKind kind, Str text, Span span,
                                    Spacing spacing = Spacing::Alone, bool raw = false);
    [[nodiscard]] static Token ident(Str name, Span span, bool raw = false) {
        return leaf(TokenKind::Ident, name, span, Spacing::Alone, raw);
    }
    [[nodiscard]] static Token punct(char ch, Spacing spacing, Span span) {
        return leaf(TokenKind::Punct, Str(&ch, 1), span, spacing);
    }
    [[nodiscard]] static Token literal(Str source_text, Span span) {
        return leaf(TokenKind::Literal, source_text, span);
    }
    // A string literal whose value is `value`, written with the escapes Rust needs.
    [[nodiscard]] static Token string_literal(Str value, Span span);
    // An unsuffixed decimal integer literal.
    [[nodiscard]] static Token integer_literal(std::uint64_t value, Span span);

    [[nodiscard]] bool is_ident(Str name) const {
        return kind == TokenKind::Ident && !raw && text == name;
    }
    [[nodiscard]] bool is_punct(char ch) const {
        return kind == TokenKind::Punct && text.size() == 1 && text[0] == ch;
    }
    // Out of line, as next_tree: each test inlined would be one more branch in every
    // parser that asks.
    [[nodiscard]] bool is_open(Delimiter d) const;
    [[nodiscard]] bool is_leaf() const;
    // The token as a copy of input would print it: `r#` included for raw identifiers.
    [[nodiscard]] String display_text() const;
};

class TokenStream {
public:
    TokenStream() = default;
    // Out of line, compiled once rather than in every source that copies or drops one.
    TokenStream(const TokenStream& other);
    TokenStream(TokenStream&& other) noexcept;
    TokenStream& operator=(const TokenStream& other);
    TokenStream& operator=(TokenStream&& other) noexcept;
    ~TokenStream();

    [[nodiscard]] bool empty() const { return tokens_.empty(); }
    [[nodiscard]] std::size_t size() const { return tokens_.size(); }
    [[nodiscard]] const Token& operator[](std::size_t i) const { return tokens_[i]; }
    [[nodiscard]] const Vec<Token>& tokens() const { return tokens_; }

    // Index just past the token tree that starts at `i` (a leaf or a whole group).
    [[nodiscard]] std::size_t next_tree(std::size_t i) const;

    void reserve(std::size_t n) { tokens_.reserve(n); }
    void push(Token token);
    // Appends `Token::leaf(kind, text, span, spacing, raw)`; the named ones call it.
    // Returns the new token, for the lexer to give it its origin.
    Token& push_leaf(TokenKind kind, Str text, Span span, Spacing spacing = Spacing::Alone,
                     bool raw = false);
    void push_ident(Str name, Span span, bool raw = false) {
        push_leaf(TokenKind::Ident, name, span, Spacing::Alone, raw);
    }
    void push_punct(char ch, Spacing spacing, Span span) {
        push_leaf(TokenKind::Punct, Str(&ch, 1), span, spacing);
    }
    void push_literal(Str source_text, Span span) {
        push_leaf(TokenKind::Literal, source_text, span);
    }
    // Returns the new Open, for the lexer to give it its origin.
    Token& open(Delimiter delimiter, Span span);
    void close();
    // A Close with no Open before it in this stream (a fragment such as "} else {"):
    // it keeps match 0 and closes an open group of the stream it is appended to. With
    // a group of this stream open, it is that group's Close.
    void push_unmatched_close(Delimiter delimiter, Span span);

    // Appends `other`. Either side may hold unmatched delimiters: an unmatched Close
    // of `other` closes the innermost open group of this stream. This is what lets
    // generated code be written as fragments such as "impl X {" ... "}".
    void append(const TokenStream& other);
    void append(TokenStream&& other);
    // Appends the token tree of `from` that starts at index `i`.
    void append_tree(const TokenStream& from, std::size_t i);
    // Drops the tokens from index `n` on; every group opened past `n` must be closed,
    // as it is when a parser backs out of a whole run it wrote.
    void truncate(std::size_t n) {
        while (tokens_.size() > n) tokens_.pop_back();
    }

    // True when every group is closed and every Close has its Open.
    [[nodiscard]] bool balanced() const { return open_.empty() && unmatched_closes_ == 0; }

    // Depth of the deepest group nesting (0 for a stream without groups). This,
    // to_string and the comparison are for tests and tools: defined in
    // syntax/debug_text.cpp, which users' builds leave out.
    [[nodiscard]] std::size_t max_depth() const;
    // Index of the first Open token nested deeper than `limit` groups, or size().
    [[nodiscard]] std::size_t first_open_deeper_than(std::size_t limit) const;

    // The tokens as text, one space between tokens except after a Joint Punct; a
    // compact and exact view for tests and for the command-line tool.
    [[nodiscard]] String to_string() const;

    friend bool operator==(const TokenStream& a, const TokenStream& b);
    friend bool operator!=(const TokenStream& a, const TokenStream& b) { return !(a == b); }

private:
    // Room for `more` tokens, growing the storage geometrically.
    void grow_for(std::size_t more);

    Vec<Token> tokens_;
    Vec<std::uint32_t> open_;  // indices of Open tokens still waiting for a Close
    std::uint32_t unmatched_closes_ = 0;
};

// Compares kind, delimiter, spacing, raw flag, text and span (not origin). For tests,
// as the streams' comparison: defined in syntax/debug_text.cpp.
[[nodiscard]] bool same_token(const Token& a, const Token& b);

}  // namespace quorbet::syntax
