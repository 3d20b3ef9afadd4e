// `Result<T>`: a value of `T` or an `Error`; `Result<Unit>` for operations that
// succeed with nothing.
#pragma once

#include <utility>

#include "abandon.hpp"
#include "error/mod.hpp"
#include "maybe.hpp"

namespace quorbet::error {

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

    [[nodiscard]] const T& value() const& { return *checked(value_, "value"); }
    [[nodiscard]] T& value() & { return *checked(value_, "value"); }
    [[nodiscard]] T take_value() && { return std::move(*checked(value_, "value")); }

    [[nodiscard]] const Error& error() const& { return *checked(error_, "error"); }
    [[nodiscard]] Error take_error() && { return std::move(*checked(error_, "error")); }

private:
    // Reading the side a result does not hold is a bug in the engine, not in the input.
    template <typename U>
    static U* checked(Maybe<U>& side, const char* what) {
        if (!side) abandon(std::string("quorbet internal error: Result has no ") + what);
        return &*side;
    }
    template <typename U>
    static const U* checked(const Maybe<U>& side, const char* what) {
        if (!side) abandon(std::string("quorbet internal error: Result has no ") + what);
        return &*side;
    }

    Maybe<T> value_;
    Maybe<Error> error_;
};

}  // namespace quorbet::error
