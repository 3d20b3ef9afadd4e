// Building blocks shared by the syntax nodes: an owning box with value semantics
// (nodes are copied into option records), punctuated sequences that keep their
// separators, and the parse failure that unwinds to the parse entry.
#pragma once

#include <cstddef>
#include <exception>
#include <utility>

#include "invariant.hpp"
#include "syntax/cursor.hpp"
#include "syntax/token.hpp"
#include "vec.hpp"

namespace quorbet::syntax {

// An owned, deep-copied, possibly empty child node; lets a node hold a node of its
// own type (a reference type holds the type it refers to). The node lives in a
// vector of at most one element: a vector may be declared over a type still being
// defined, copies deeply, and spares every source the weight of <memory>.
template <class T>
class Box {
public:
    Box() = default;
    explicit Box(T value) {
        slot_.reserve(1);
        slot_.push_back(std::move(value));
    }

    [[nodiscard]] explicit operator bool() const { return !slot_.empty(); }
    // These require a node; reading an empty box abandons as an internal error.
    [[nodiscard]] T& operator*() { return checked(); }
    [[nodiscard]] const T& operator*() const { return checked(); }
    [[nodiscard]] T* operator->() { return &checked(); }
    [[nodiscard]] const T* operator->() const { return &checked(); }
    // The node, or nullptr when the box is empty.
    [[nodiscard]] T* get() { return slot_.empty() ? nullptr : slot_.data(); }
    [[nodiscard]] const T* get() const { return slot_.empty() ? nullptr : slot_.data(); }

private:
    T& checked() {
        if (slot_.empty()) invariant_failed("read of an empty Box");
        return slot_.front();
    }
    const T& checked() const {
        if (slot_.empty()) invariant_failed("read of an empty Box");
        return slot_.front();
    }

    Vec<T> slot_;
};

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

private:
    ParseError error_;
};

}  // namespace quorbet::syntax
