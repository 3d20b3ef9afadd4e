// The lexer: Rust source text to a token stream, for the whole lexical grammar of
// Rust as `proc_macro` sees it (comments dropped, doc comments as `doc` attributes).
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/maybe.hpp"
#include "base/str.hpp"
#include "base/string.hpp"
#include "syntax/token.hpp"
#include "base/vec.hpp"

namespace quorbet::syntax {

struct LexOptions {
    // Span given to every token when `positional` is false.
    Span span = Span::call_site();
    // When true, token k (counting every token but Close, from 1) gets Span{k} and
    // origin k, exactly as if it had come from the macro's input; `LexOutput::ranges`
    // then maps each id to its place in the text.
    bool positional = false;
    // When true, unmatched delimiters are kept as unmatched Open/Close tokens (for
    // fragments of generated code such as "impl X {" or "} else {"); otherwise they
    // are an error. A mismatched pair such as "( ]" is an error either way.
    bool allow_unbalanced = false;
};

// Byte offsets [begin, end) of a token in the source text. An Open's range covers its
// whole group, as a group's span does (just the delimiter while it is unclosed); all
// tokens made from one doc comment share the comment's range.
struct SourceRange {
    std::size_t begin = 0;
    std::size_t end = 0;
};

struct LexError {
    String message;
    // Byte offset in the source where the problem starts: the start of the token,
    // comment or delimiter that could not be read (of the innermost unclosed delimiter
    // at the end of the text), where proc_macro2 reports it too.
    std::size_t offset = 0;
};

struct LexOutput {
    TokenStream tokens;
    // With `positional`: ranges[k - 1] is the source range of the token with id k.
    Vec<SourceRange> ranges;
    // Set when the text is not valid Rust tokens; `tokens` is then incomplete.
    Maybe<LexError> error;
};

[[nodiscard]] LexOutput lex(Str source, const LexOptions& options = {});
// Lexes onto the end of `out`'s tokens: generated code is lexed straight into the
// output instead of into a stream of its own that is then copied.
void lex_append(Str source, const LexOptions& options, LexOutput& out);

// The error for a delimiter that pairs with nothing: "unexpected closing delimiter `)`"
// for a closing one, "unclosed delimiter `(`" for an opening one.
[[nodiscard]] String unmatched_delimiter(char ch);

// 1-based line and column (in characters) of a byte offset, as rustc reports them.
// For tests and tools, as LineTable: defined in syntax/debug_text.cpp, which users'
// builds leave out.
struct LineColumn {
    std::size_t line = 1;
    std::size_t column = 1;
};
[[nodiscard]] LineColumn line_column(Str source, std::size_t offset);

// The line starts of a text, found once, for many line and column queries: a query
// costs a binary search and a scan of its own line only. Views `source`, which must
// outlive it.
class LineTable {
public:
    explicit LineTable(Str source);
    // As line_column(source, offset).
    [[nodiscard]] LineColumn at(std::size_t offset) const;

private:
    Str source_;
    Vec<std::size_t> starts_;  // byte offset of each line's first byte; starts_[0] is 0
};

}  // namespace quorbet::syntax
