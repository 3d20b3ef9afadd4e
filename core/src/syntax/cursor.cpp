// Cursor movement and the "expected ..." messages of syntax errors.
#include "syntax/cursor.hpp"

#include "syntax/node.hpp"

#include "base/string.hpp"

namespace quorbet::syntax {

// Covers indices 0 to size(), so an empty stream gives a cursor that is at its end from the start.
Cursor::Cursor(const TokenStream& stream, Span end_span)
    : Cursor(stream, 0, stream.size(), end_span) {}

// The range is half-open, and the stream is kept by address: it must outlive this cursor and those
// entered from it.
Cursor::Cursor(const TokenStream& stream, std::size_t begin, std::size_t end, Span end_span)
    : stream_(&stream), pos_(begin), end_(end), end_span_(end_span) {}

Cursor Cursor::group(const TokenStream& stream, std::size_t open) {
    // `match` is an offset from the Open token, not an index: an Open at 4 with match 3 gives
    // tokens 5 and 6, and match 1 gives an empty cursor. Running out of tokens inside is reported
    // at the group's own span.
    const Token& t = stream[open];
    return Cursor(stream, open + 1, open + t.match, t.span);
}

Cursor Cursor::enter() const {
    Cursor inner = group(*stream_, pos_);
    // group() starts at depth 0; without this copy each nested group would restart the count and
    // kMaxParseDepth would not bound the recursion.
    inner.depth_ = depth_;
    return inner;
}

namespace {

// The one place a parse failure is thrown from.
[[noreturn]] void raise(ParseError&& error) { throw ParseFailure(std::move(error)); }

}  // namespace

void Cursor::fail() const { raise(error()); }

void Cursor::fail_here(Str message) const { raise(error_here(message)); }

void Cursor::fail_reported_by_rustc(Str message) const {
    ParseError error = error_here(message);
    error.reported_by_rustc = true;
    raise(std::move(error));
}

Cursor::DepthGuard::DepthGuard(Cursor& cursor) : cursor_(cursor) {
    if (++cursor_.depth_ > kMaxParseDepth) {
        // fail_here() throws out of the constructor, so the destructor will not run and the count
        // is undone by hand: 256 goes to 257, fails, and is 256 again.
        --cursor_.depth_;
        static_assert(kMaxParseDepth == 256, "the message names the limit");
        cursor_.fail_here("quorbet: syntax nested more than 256 levels deep is not supported");
    }
}

const Token* Cursor::peek_nth(std::size_t n) const {
    std::size_t i = pos_;
    // Steps over whole groups, so for `(a, b) c` at the Open token n = 1 gives `c`.
    for (; n > 0 && i < end_; --n) i = stream_->next_tree(i);
    return i < end_ ? &(*stream_)[i] : nullptr;
}

void Cursor::bump() {
    if (pos_ < end_) pos_ = stream_->next_tree(pos_);
    // Cleared even at the end, where the position stays put, so that the next error lists only
    // what is checked from here on.
    n_expected_ = 0;
}

bool Cursor::at_invisible_group() const { return pos_ < end_ && (*stream_)[pos_].is_open(Delimiter::None); }

Cursor Cursor::invisible_contents() const {
    // Goes one level deeper only while the inner group is the whole contents: `⟦⟦a⟧ b⟧` stops at
    // the outer level, because the tree after `⟦a⟧` is not the end.
    Cursor inner = enter();
    while (inner.at_invisible_group() && stream_->next_tree(inner.pos_) == inner.end_) inner = inner.enter();
    return inner;
}

bool Cursor::invisible_holding(Holds holds, Cursor& contents) const {
    if (!at_invisible_group()) return false;
    Cursor inner = invisible_contents();
    if (!holds(inner)) return false;
    // Written only on acceptance, so after a false return the caller's cursor is as it was; this
    // cursor does not move either way.
    contents = inner;
    return true;
}

void Cursor::expect(Expected::Kind kind, Str text) {
    // A check repeated at the same position is listed once; the kind counts too, so quoted and
    // plain texts stay apart.
    for (std::size_t i = 0; i < n_expected_; ++i)
        if (expected_[i].kind == kind && expected_[i].text == text) return;
    if (n_expected_ < kMaxExpected) expected_[n_expected_++] = Expected{kind, text};
}

bool Cursor::check_ident(Str keyword) {
    expect(Expected::Kind::Quoted, keyword);
    return !at_end() && peek().is_ident(keyword);
}

bool Cursor::check_any_ident() {
    expect(Expected::Kind::Plain, "identifier");
    return !at_end() && peek().kind == TokenKind::Ident;
}

bool Cursor::check_punct(char ch) {
    // Every punct character has a static one-character view to point at.
    static constexpr Str kPuncts = "!#$%&'*+,-./:;<=>?@^|~"_s;
    const std::size_t at = kPuncts.find(ch);
    // Expected keeps a view, so it points into the static table rather than at the local `ch`. A
    // character outside the table is listed as `?` but still compared as itself.
    expect(Expected::Kind::Quoted, at != Str::npos ? Str(kPuncts.data() + at, 1) : "?"_s);
    return !at_end() && peek().is_punct(ch);
}

bool Cursor::check_group(Delimiter delimiter) {
    // By delimiter, in the order of its values.
    static constexpr Str kGroups[] = {"parentheses"_s, "curly braces"_s, "square brackets"_s,
                                      "invisible group"_s};
    expect(Expected::Kind::Plain, kGroups[static_cast<int>(delimiter)]);
    return !at_end() && peek().is_open(delimiter);
}

bool Cursor::eat_ident(Str keyword) {
    if (!check_ident(keyword)) return false;
    bump();
    return true;
}

bool Cursor::eat_punct(char ch) {
    if (!check_punct(ch)) return false;
    bump();
    return true;
}

bool Cursor::check_op(Str op) {
    expect(Expected::Kind::Quoted, op);
    std::size_t i = pos_;
    for (std::size_t k = 0; k < op.size(); ++k, ++i) {
        if (i >= end_ || !(*stream_)[i].is_punct(op[k])) return false;
        // For "::" the first colon must be Joint, so `: :` does not match; the spacing of the last
        // character is not looked at.
        if (k + 1 < op.size() && (*stream_)[i].spacing != Spacing::Joint) return false;
    }
    return true;
}

bool Cursor::eat_op(Str op) {
    if (!check_op(op)) return false;
    // Each operator character is one punct token, so the size in characters is also the number of
    // tokens to pass.
    pos_ += op.size();
    n_expected_ = 0;
    return true;
}

ParseError Cursor::error() const {
    const std::size_t n = n_expected_;
    const char* start = n == 0 ? "unexpected token" : "expected ";
    if (at_end()) start = n == 0 ? "unexpected end of input" : "unexpected end of input, expected ";
    ParseError error = error_here(start);
    String& msg = error.message;
    for (std::size_t i = 0; i < n; ++i) {
        // Two entries read "a or b"; three read "a, b, or c", since only the last one (i + 1 == n)
        // gets ", or ".
        if (i > 0) msg += n == 2 ? " or " : (i + 1 == n ? ", or " : ", ");
        const Expected& e = expected_[i];
        if (e.kind == Expected::Kind::Quoted) msg += '`';
        msg += e.text;
        if (e.kind == Expected::Kind::Quoted) msg += '`';
    }
    return error;
}

ParseError Cursor::error_here(Str message) const {
    return ParseError{String(message), SpanRange::of(at_end() ? end_span_ : peek().span)};
}

}  // namespace quorbet::syntax
