// `Maybe`, the engine's optional value: the part of std::optional the engine uses,
// without the layers of trait-selected base classes each std::optional<T> instantiates.
#pragma once

#include <type_traits>
#include <utility>

#include "base/invariant.hpp"
#include "base/moves_as_bytes.hpp"
#include "base/place.hpp"

namespace quorbet {

// The empty value, as in `return nothing;` or `colon = nothing;`.
struct Nothing {
    explicit constexpr Nothing(int) {}
};
inline constexpr Nothing nothing{0};

template <class T>
class Maybe {
    template <class U>
    using From = std::enable_if_t<std::is_constructible_v<T, U&&> &&
                                      !std::is_same_v<std::decay_t<U>, Maybe> &&
                                      !std::is_same_v<std::decay_t<U>, Nothing>,
                                  int>;

public:
    Maybe() noexcept : none_() {}
    // Implicit, as std::optional's: `Maybe<Token> colon = take(c);`, `return nothing;`.
    Maybe(Nothing) noexcept : none_() {}
    template <class U = T, From<U> = 0>
    Maybe(U&& value) : value_(std::forward<U>(value)), has_(true) {}
    Maybe(const Maybe& other) : none_() {
        if (other.has_) {
            ::new (static_cast<void*>(&value_), detail::place) T(other.value_);
            has_ = true;
        }
    }
    Maybe(Maybe&& other) noexcept(std::is_nothrow_move_constructible_v<T>) : none_() {
        if (other.has_) {
            ::new (static_cast<void*>(&value_), detail::place) T(std::move(other.value_));
            has_ = true;
        }
    }
    Maybe& operator=(const Maybe& other) {
        if (this != &other) *this = Maybe(other);
        return *this;
    }
    Maybe& operator=(Maybe&& other) noexcept(std::is_nothrow_move_constructible_v<T>) {
        if (this != &other) {
            reset();
            if (other.has_) {
                ::new (static_cast<void*>(&value_), detail::place) T(std::move(other.value_));
                has_ = true;
            }
        }
        return *this;
    }
    Maybe& operator=(Nothing) noexcept {
        reset();
        return *this;
    }
    // The new value is built before the old one goes; it moves in directly rather
    // than through a Maybe and the move assignment, one function fewer per value type.
    template <class U = T, From<U> = 0>
    Maybe& operator=(U&& value) {
        T made(std::forward<U>(value));
        reset();
        ::new (static_cast<void*>(&value_), detail::place) T(std::move(made));
        has_ = true;
        return *this;
    }
    ~Maybe() {
        if (has_) value_.~T();
    }

    template <class... Args>
    T& emplace(Args&&... args) {
        reset();
        ::new (static_cast<void*>(&value_), detail::place) T(std::forward<Args>(args)...);
        has_ = true;
        return value_;
    }
    void reset() noexcept {
        if (has_) value_.~T();
        has_ = false;
    }

    [[nodiscard]] bool has_value() const { return has_; }
    [[nodiscard]] explicit operator bool() const { return has_; }
    // These require a value; reading an empty Maybe abandons as an internal error
    // instead of reading the union's inactive member. Each checks by itself: a shared
    // helper would be one more function per value type.
    [[nodiscard]] T& operator*() & {
        if (!has_) invariant_failed("read of an empty Maybe");
        return value_;
    }
    [[nodiscard]] const T& operator*() const& {
        if (!has_) invariant_failed("read of an empty Maybe");
        return value_;
    }
    [[nodiscard]] T&& operator*() && {
        if (!has_) invariant_failed("read of an empty Maybe");
        return std::move(value_);
    }
    [[nodiscard]] T* operator->() {
        if (!has_) invariant_failed("read of an empty Maybe");
        return &value_;
    }
    [[nodiscard]] const T* operator->() const {
        if (!has_) invariant_failed("read of an empty Maybe");
        return &value_;
    }
    template <class U>
    [[nodiscard]] T value_or(U&& fallback) const& {
        return has_ ? value_ : static_cast<T>(std::forward<U>(fallback));
    }

    friend bool operator==(const Maybe& a, Nothing) { return !a.has_; }
    friend bool operator!=(const Maybe& a, Nothing) { return a.has_; }
    friend bool operator==(const Maybe& a, const Maybe& b) {
        return a.has_ == b.has_ && (!a.has_ || a.value_ == b.value_);
    }
    friend bool operator!=(const Maybe& a, const Maybe& b) { return !(a == b); }

private:
    union {
        char none_;
        T value_;
    };
    bool has_ = false;
};

// A Maybe relocates as bytes when its value does.
template <class T>
std::bool_constant<detail::moves_as_bytes_v<T>> moves_as_bytes(const Maybe<T>*);

}  // namespace quorbet
