// An owning box with value semantics: syntax nodes are copied into option records,
// and a node may hold a node of its own type through one.
#pragma once

#include <utility>

#include "base/invariant.hpp"
#include "base/vec.hpp"

namespace quorbet {

// An owned, deep-copied, possibly empty child node; lets a node hold a node of its
// own type (a reference type holds the type it refers to). The node lives in a
// vector of at most one element: a vector may be declared over a type still being
// defined, copies deeply, and spares every source the weight of <memory>.
template <class T>
class Box {
public:
    Box() = default;
    explicit Box(T value) : slot_(detail::OneElement{}, std::move(value)) {}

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

}  // namespace quorbet
