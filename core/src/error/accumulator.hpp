// `Accumulator`: gathers every error a parsing routine meets so that all of them are
// reported together, and refuses to be dropped before it is finished.
#pragma once

#include <utility>

#include "error/mod.hpp"
#include "error/result.hpp"
#include "maybe.hpp"
#include "vec.hpp"

namespace quorbet::error {

// Armed (holding a list, perhaps empty) until `finish`, `finish_with` or
// `into_inner` takes the list out; defused from then on, and when moved from.
//
// Destroying an armed accumulator is a bug in the engine and abandons the
// expansion, so the destructor may throw. While an exception is already unwinding
// (an abandonment passing through a routine that had not finished yet) it does
// nothing, so that abandonment keeps its own message and never turns into a
// terminate. Keep accumulators as locals: a container of them would destroy them
// from a noexcept destructor.
class Accumulator {
public:
    Accumulator();
    Accumulator(Accumulator&& other) noexcept;
    Accumulator(const Accumulator&) = delete;
    Accumulator& operator=(const Accumulator&) = delete;
    Accumulator& operator=(Accumulator&&) = delete;
    ~Accumulator() noexcept(false);

    void push(Error error);

    // The value of an ok result; an error is pushed and nothing is returned.
    template <typename T>
    [[nodiscard]] Maybe<T> handle(Result<T> result) {
        list();
        if (result.ok()) return std::move(result).take_value();
        push(std::move(result).take_error());
        return nothing;
    }

    // `value` when nothing was gathered, else the gathered errors as one error.
    template <typename T>
    [[nodiscard]] Result<T> finish_with(T value) && {
        Vec<Error> errors = std::move(*this).into_inner();
        if (errors.empty()) return Result<T>(std::move(value));
        return Result<T>(Error::multiple(std::move(errors)));
    }
    [[nodiscard]] Result<Unit> finish() &&;

    [[nodiscard]] Vec<Error> into_inner() &&;

private:
    // The list, or an abandonment when the accumulator is defused.
    Vec<Error>& list();

    Maybe<Vec<Error>> errors_;
    int uncaught_at_start_;
};

}  // namespace quorbet::error
