// The scanner under the readers of the case tables in tests/cases/: words,
// punctuation and quoted texts with \" and \\ as the only escapes.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorbet::testing {

// Walks once through a line of text: a derived reader calls the steps in the order of its grammar,
// and each step moves `pos_` past what it took. Space is skipped before a token but not after it,
// which lets a reader insist that two pieces touch. A mismatch throws with a column counted from
// 1. The text is only viewed, so it must outlive the scanner.
class CaseScanner {
protected:
    explicit CaseScanner(std::string_view text) : text_(text) {}

    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error(what + " at column " + std::to_string(pos_ + 1));
    }

    void skip_space() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    }

    // Matches a prefix and not a whole word, so asking for `ok` also accepts the start of `okay`.
    // After a mismatch the leading space stays skipped.
    bool eat(std::string_view token) {
        skip_space();
        if (text_.substr(pos_, token.size()) != token) return false;
        pos_ += token.size();
        return true;
    }

    void expect(std::string_view token) {
        if (!eat(token)) fail("expected `" + std::string(token) + "`");
    }

    bool peek(char c) {
        skip_space();
        return pos_ < text_.size() && text_[pos_] == c;
    }

    // Takes characters while `accept` holds, without skipping space first.
    std::string take_while(bool (*accept)(char)) {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && accept(text_[pos_])) ++pos_;
        return std::string(text_.substr(start, pos_ - start));
    }

    void expect_end() {
        skip_space();
        if (pos_ != text_.size()) fail("trailing text");
    }

    std::string quoted() {
        expect("\"");
        std::string out;
        while (pos_ < text_.size() && text_[pos_] != '"') {
            if (text_[pos_] == '\\') {
                // Steps over the backslash, so the append below takes only the escaped character.
                if (++pos_ >= text_.size() || (text_[pos_] != '"' && text_[pos_] != '\\')) {
                    fail("only \\\" and \\\\ may be escaped");
                }
            }
            out += text_[pos_++];
        }
        if (pos_ >= text_.size()) fail("unterminated text");
        ++pos_;
        return out;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace quorbet::testing
