// Building blocks shared by the syntax nodes: punctuated sequences that keep their
// separators, and the parse failure that unwinds to the parse entry.
#pragma once

#include <cstddef>
#include <exception>
#include <utility>

#include "base/box.hpp"
#include "base/invariant.hpp"
#include "syntax/cursor.hpp"
#include "syntax/token.hpp"
#include "base/vec.hpp"

namespace quorbet::syntax {

// Items with the separators between them, and after the last one when the source
// has a trailing separator: separators.size() is items.size() or one less. A
// separator is one token (`,`, `+`) or, for `::`, a TokenStream of two.
template <class T, class Sep = Token>
struct Punctuated {
    Vec<T> items;
    Vec<Sep> separators;

    [[nodiscard]] bool empty() const { return items.empty(); }
    [[nodiscard]] std::size_t size() const { return items.size(); }
    [[nodiscard]] bool trailing() const { return !items.empty() && separators.size() == items.size(); }
    void push(T item) { items.push_back(std::move(item)); }
    void push_separator(Sep s) { separators.push_back(std::move(s)); }
};

// A syntax error raised deep inside the parser and caught at its entry.
class ParseFailure : public std::exception {
public:
    explicit ParseFailure(ParseError error) : error_(std::move(error)) {}
    [[nodiscard]] const char* what() const noexcept override { return error_.message.c_str(); }
    [[nodiscard]] const ParseError& error() const { return error_; }
    // For the entry that catches it, to move the error out.
    [[nodiscard]] ParseError& error() { return error_; }

private:
    ParseError error_;
};

}  // namespace quorbet::syntax
