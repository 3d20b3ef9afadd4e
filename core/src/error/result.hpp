// `Result<T>`: a value of `T` or an `Error`; `Result<Unit>` for operations that
// succeed with nothing.
#pragma once

#include <utility>

#include "error/mod.hpp"
#include "maybe.hpp"

namespace quorbet::error {

namespace detail {
// Abandons the expansion: a `Result` was read on the side it does not hold.
[[noreturn]] void result_has_no(const char* side);
}  // namespace detail

// The value of a `Result` that carries nothing.
struct Unit {};

template <typename T>
class [[nodiscard]] Result {
public:
    // Implicit on purpose, so that a function returns either a value or an error as
    // it is: `return value;`, `return Error::custom(...);`.
    Result(T value) : value_(std::move(value)) {}
    Result(Error error) : error_(std::move(error)) {}

    [[nodiscard]] bool ok() const { return value_.has_value(); }

    // Reading the side a result does not hold is a bug in the engine, not in the input.
    [[nodiscard]] const T& value() const& {
        if (!value_) detail::result_has_no("value");
        return *value_;
    }
    [[nodiscard]] T& value() & {
        if (!value_) detail::result_has_no("value");
        return *value_;
    }
    [[nodiscard]] T take_value() && {
        if (!value_) detail::result_has_no("value");
        return std::move(*value_);
    }

    [[nodiscard]] const Error& error() const& {
        if (!error_) detail::result_has_no("error");
        return *error_;
    }
    [[nodiscard]] Error take_error() && {
        if (!error_) detail::result_has_no("error");
        return std::move(*error_);
    }

private:
    Maybe<T> value_;
    Maybe<Error> error_;
};

}  // namespace quorbet::error
