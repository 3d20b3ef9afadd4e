// A cursor over one level of a flat token stream, with the parse-error conventions
// of the syntax layer: a lookahead that remembers what it tried, so a failure reads
// "expected `,` or `>`", spanned at the offending token.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/invariant.hpp"
#include "base/str.hpp"
#include "base/string.hpp"
#include "syntax/token.hpp"

namespace quorbet::syntax {

// A syntax error: the message and the tokens it covers.
struct ParseError {
    String message;
    SpanRange span;
    // An input that rustc refuses itself and still hands to derives (it reports its
    // own error): the derive adds none of its own on top.
    bool reported_by_rustc = false;
};

// Recursive parsing (types inside types, bounds inside generics) is bounded: a
// syntax tree deeper than this is a parse error, never a stack overflow.
inline constexpr std::size_t kMaxParseDepth = 256;

class Cursor {
public:
    // The whole stream; `end_span` is where "unexpected end of input" is reported.
    explicit Cursor(const TokenStream& stream, Span end_span = Span::call_site());
    // The contents of the group whose Open token is at `open`.
    [[nodiscard]] static Cursor group(const TokenStream& stream, std::size_t open);
    // The contents of the group at the cursor (which must be at an Open token); the
    // inner cursor continues this one's recursion depth.
    [[nodiscard]] Cursor enter() const;

    [[nodiscard]] const TokenStream& stream() const { return *stream_; }
    [[nodiscard]] std::size_t pos() const { return pos_; }
    [[nodiscard]] std::size_t end() const { return end_; }
    [[nodiscard]] bool at_end() const { return pos_ >= end_; }
    // The token at the cursor; requires !at_end(), else abandons as an internal error.
    [[nodiscard]] const Token& peek() const {
        if (pos_ >= end_) invariant_failed("Cursor::peek at the end of its tokens");
        return (*stream_)[pos_];
    }
    // The token tree `n` trees ahead, or nullptr past the end.
    [[nodiscard]] const Token* peek_nth(std::size_t n) const;

    // Moves past one token tree (a whole group at an Open).
    void bump();

    // `macro_rules!` hands a fragment (`$lt:lifetime`, `$p:path`, `$v:vis`) over in an
    // invisible group, and syn reads most fragments through it. Whether the cursor is
    // at an invisible group, and a cursor over what that holds, looked through groups
    // that hold nothing but another one (`⟦⟦'a⟧⟧` holds `'a`); the inner cursor
    // continues this one's recursion depth.
    [[nodiscard]] bool at_invisible_group() const;
    [[nodiscard]] Cursor invisible_contents() const;  // only when at_invisible_group()
    // The one helper for "this invisible group holds exactly one X": true, with
    // `contents` over what the group at the cursor holds, when the cursor is at one and
    // `holds(contents)` accepts those contents as one whole X. The caller reads X from
    // `contents` and then bumps this cursor past the group.
    using Holds = bool (*)(const Cursor& contents);
    [[nodiscard]] bool invisible_holding(Holds holds, Cursor& contents) const;

    // Tests that record nothing, for optional prefixes that no message should list.
    [[nodiscard]] bool peek_ident(Str keyword) const {
        return !at_end() && peek().is_ident(keyword);
    }
    [[nodiscard]] bool peek_punct(char ch) const { return !at_end() && peek().is_punct(ch); }

    // Each `check_*` records what it looked for; `eat_*` also advances on a match.
    // Keyword and operator texts must be string literals: they are kept as views
    // until an error is built.
    [[nodiscard]] bool check_ident(Str keyword);
    [[nodiscard]] bool check_any_ident();
    [[nodiscard]] bool check_punct(char ch);
    [[nodiscard]] bool check_group(Delimiter delimiter);
    [[nodiscard]] bool eat_ident(Str keyword);
    [[nodiscard]] bool eat_punct(char ch);
    // A multi-character operator such as "::" or "->": consecutive puncts, all but
    // the last joint.
    [[nodiscard]] bool check_op(Str op);
    [[nodiscard]] bool eat_op(Str op);

    // The error for the current position from everything checked since the last
    // advance: "expected `struct`, `enum`, or `union`" or "unexpected end of input, ...".
    [[nodiscard]] ParseError error() const;
    // The message is taken as a view, so that a caller passing a literal builds no
    // string of its own.
    [[nodiscard]] ParseError error_here(Str message) const;
    // Throw `ParseFailure` (syntax/node.hpp) with error() / error_here(message).
    [[noreturn]] void fail() const;
    [[noreturn]] void fail_here(Str message) const;
    // Throw `ParseFailure` with error_here(message), marked as reported by rustc.
    [[noreturn]] void fail_reported_by_rustc(Str message) const;

    // Counts one level of recursion for as long as it lives; past kMaxParseDepth it
    // fails the parse at the cursor.
    class DepthGuard {
    public:
        explicit DepthGuard(Cursor& cursor);
        ~DepthGuard() { --cursor_.depth_; }
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;

    private:
        Cursor& cursor_;
    };

private:
    Cursor(const TokenStream& stream, std::size_t begin, std::size_t end, Span end_span);
    // One thing a check looked for; rendered into text only when an error is built,
    // so checks that succeed cost no allocation.
    struct Expected {
        enum class Kind : std::uint8_t { Quoted, Plain } kind;
        Str text;
    };
    void expect(Expected::Kind kind, Str text);

    const TokenStream* stream_;
    std::size_t pos_;
    std::size_t end_;
    Span end_span_;
    std::size_t depth_ = 0;
    // Enough for any lookahead of the grammar; more are dropped from the message.
    static constexpr std::size_t kMaxExpected = 12;
    Expected expected_[kMaxExpected]{};
    std::size_t n_expected_ = 0;
};

}  // namespace quorbet::syntax
