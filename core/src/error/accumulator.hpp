// `Accumulator`: gathers every error a parsing routine meets so that all of them are
// reported together, and reports being dropped before it is finished. `accumulate`
// is the scope that finishes one on every path.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "error/mod.hpp"
#include "error/result.hpp"
#include "base/maybe.hpp"
#include "base/vec.hpp"

namespace quorbet::error {

// Where accumulators report being destroyed unfinished. A destructor must not throw
// (inside a Maybe, a Vec or any other noexcept destruction, a throw terminates the
// compiler), so it records the fault here and the owner raises it once those
// destructors have run. Must outlive the accumulators bound to it.
class Faults {
public:
    Faults() = default;
    Faults(const Faults&) = delete;
    Faults& operator=(const Faults&) = delete;

    // Keeps the first unfinished accumulator: later ones are most often its echoes.
    void dropped_unfinished(std::size_t lost) noexcept;
    [[nodiscard]] bool empty() const { return !dropped_; }
    // Abandons with the message of the first fault recorded; nothing when there is none.
    void raise() const;

private:
    bool dropped_ = false;
    std::size_t lost_ = 0;
};

// Armed (holding a list, perhaps empty) until `finish`, `finish_with` or
// `into_inner` takes the list out; defused from then on, and when moved from.
//
// Destroying an armed accumulator is a bug in the engine: the destructor records it
// in the accumulator's `Faults`, whose owner abandons the expansion with it. While an
// exception is unwinding (an abandonment passing through a routine that had not
// finished yet) it records nothing, so that abandonment keeps its own message.
class Accumulator {
public:
    explicit Accumulator(Faults& faults);
    Accumulator(Accumulator&& other) noexcept;
    Accumulator(const Accumulator&) = delete;
    Accumulator& operator=(const Accumulator&) = delete;
    Accumulator& operator=(Accumulator&&) = delete;
    ~Accumulator();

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

    // Where this accumulator reports being dropped unfinished; an accumulator made
    // inside a gathering routine binds to it too.
    [[nodiscard]] Faults& faults() const { return *faults_; }

private:
    // The list, or an abandonment when the accumulator is defused.
    Vec<Error>& list();

    Maybe<Vec<Error>> errors_;
    Faults* faults_;  // not owned
    int uncaught_at_start_;
};

// Its move takes the count of exceptions in flight at the move, which a copy of its
// bytes would not.
std::false_type moves_as_bytes(const Accumulator*);

// Runs `gather(errors)` with a fresh accumulator and finishes it with the value
// `gather` returns, so the accumulator cannot be left unfinished. Afterwards an
// accumulator bound to `errors.faults()` that was dropped unfinished abandons.
template <typename Gather>
[[nodiscard]] auto accumulate(Gather&& gather)
    -> Result<std::decay_t<decltype(gather(std::declval<Accumulator&>()))>> {
    Faults faults;
    Accumulator errors(faults);
    auto result = std::move(errors).finish_with(std::forward<Gather>(gather)(errors));
    faults.raise();
    return result;
}

}  // namespace quorbet::error
