// What only tests and tools read of token streams and source text: a stream as text,
// two streams compared, their nesting depth, and line and column positions. Users'
// builds leave this source out: the engine itself never shows, compares or places
// tokens so.
#include "syntax/lexer.hpp"
#include "syntax/token.hpp"

namespace quorbet::syntax {

std::size_t TokenStream::max_depth() const {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    for (const Token& t : tokens_) {
        if (t.kind == TokenKind::Open) {
            ++depth;
            if (depth > deepest) deepest = depth;
        } else if (t.kind == TokenKind::Close && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

String TokenStream::to_string() const {
    String out;
    bool glue = true;  // no space before the first token or after a joint punct
    for (const Token& t : tokens_) {
        if (!glue) out += ' ';
        out += t.display_text();
        glue = t.kind == TokenKind::Punct && t.spacing == Spacing::Joint;
    }
    return out;
}

bool same_token(const Token& a, const Token& b) {
    return a.kind == b.kind && a.delimiter == b.delimiter && a.spacing == b.spacing &&
           a.raw == b.raw && a.span == b.span && a.text == b.text;
}

bool operator==(const TokenStream& a, const TokenStream& b) {
    if (a.tokens_.size() != b.tokens_.size()) return false;
    for (std::size_t i = 0; i < a.tokens_.size(); ++i) {
        if (!same_token(a.tokens_[i], b.tokens_[i]) || a.tokens_[i].match != b.tokens_[i].match)
            return false;
    }
    return true;
}

LineColumn line_column(Str source, std::size_t offset) { return LineTable(source).at(offset); }

LineTable::LineTable(Str source) : source_(source) {
    starts_.push_back(0);
    for (std::size_t i = 0; i < source.size(); ++i)
        if (source[i] == '\n') starts_.push_back(i + 1);
}

LineColumn LineTable::at(std::size_t offset) const {
    const std::size_t end = offset < source_.size() ? offset : source_.size();
    // The last line that starts at or before `end`, by bisection: starts_[0] is 0.
    std::size_t line = 0;
    std::size_t past = starts_.size();
    while (past - line > 1) {
        const std::size_t mid = line + (past - line) / 2;
        if (starts_[mid] <= end) {
            line = mid;
        } else {
            past = mid;
        }
    }
    LineColumn at;
    at.line = line + 1;
    for (std::size_t i = starts_[line]; i < end; ++i)
        if ((static_cast<unsigned char>(source_[i]) & 0xC0) != 0x80) ++at.column;
    return at;
}

}  // namespace quorbet::syntax
