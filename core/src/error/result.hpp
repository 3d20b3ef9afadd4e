// `Result<T>`: a value of `T` or an `Error`; `Result<Unit>` for operations that
// succeed with nothing.
#pragma once

#include <utility>

#include "error/mod.hpp"
#include "base/maybe.hpp"
#include "base/place.hpp"

namespace quorbet::error {

namespace detail {
// Abandons the expansion: a `Result` was read on the side it does not hold.
[[noreturn]] void result_has_no(const char* side);
}  // namespace detail

// The value of a `Result` that carries nothing.
struct Unit {};

namespace detail {
// The error side of every `Result`, whatever its value type: these members and the
// moves of the error are compiled once rather than once per value type.
// A result holds its error or its value, never neither, so it is ok without an error.
class ResultError {
public:
    [[nodiscard]] bool ok() const { return !error_.has_value(); }

    [[nodiscard]] const Error& error() const& {
        if (!error_) result_has_no("error");
        return *error_;
    }
    [[nodiscard]] Error take_error() &&;
    // Spans the error, if there is one, at `span` unless it has a span already.
    void span_error(syntax::SpanRange span);

protected:
    ResultError() = default;
    explicit ResultError(Error&& error);
    // Out of line, compiled once rather than in every source that builds, moves or
    // drops a result of any value type. A result is moved only, never copied.
    ResultError(const ResultError& other) = delete;
    ResultError(ResultError&& other) noexcept;
    ResultError& operator=(const ResultError& other) = delete;
    ResultError& operator=(ResultError&& other) noexcept;
    ~ResultError();

    // `value`, the storage of the result's value, when the result is ok; abandons
    // otherwise. Not a template: the accessors of every `Result<T>` compile to a
    // call of it, inline.
    [[nodiscard]] void* checked_value(void* value) const;

    Maybe<Error> error_;
};
}  // namespace detail

template <typename T>
class [[nodiscard]] Result : public detail::ResultError {
public:
    // Implicit on purpose, so that a function returns either a value or an error as
    // it is: `return value;`, `return Error::custom(...);`.
    Result(T value) { ::new (slot(), quorbet::detail::place) T(std::move(value)); }
    Result(Error error) : ResultError(std::move(error)) {}
    // Moved only: a result is handed on, never copied.
    Result(const Result& other) = delete;
    Result(Result&& other) noexcept : ResultError(std::move(other)) {
        if (ok()) ::new (slot(), quorbet::detail::place) T(std::move(other.value_));
    }
    Result& operator=(const Result& other) = delete;
    Result& operator=(Result&& other) noexcept {
        if (this != &other) {
            if (ok()) value_.~T();
            ResultError::operator=(std::move(other));
            if (ok()) ::new (slot(), quorbet::detail::place) T(std::move(other.value_));
        }
        return *this;
    }
    ~Result() {
        if (ok()) value_.~T();
    }

    // Reading the side a result does not hold is a bug in the engine, not in the input.
    [[nodiscard]] const T& value() const& {
        return *static_cast<const T*>(checked_value(const_cast<T*>(&value_)));
    }
    [[nodiscard]] T& value() & { return *static_cast<T*>(checked_value(&value_)); }
    // The value, to be moved out, as `std::optional`'s `value() &&`.
    [[nodiscard]] T&& take_value() && {
        return std::move(*static_cast<T*>(checked_value(&value_)));
    }

private:
    void* slot() { return static_cast<void*>(&value_); }

    union {
        T value_;  // alive exactly when ok()
    };
};

}  // namespace quorbet::error
