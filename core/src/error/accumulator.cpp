// The accumulator's list handling and its guards against misuse.
#include "error/accumulator.hpp"

#include <exception>
#include <string>

#include "abandon.hpp"

namespace quorbet::error {

Accumulator Error::accumulator() { return Accumulator(); }

Accumulator::Accumulator()
    : errors_(Vec<Error>()), uncaught_at_start_(std::uncaught_exceptions()) {}

Accumulator::Accumulator(Accumulator&& other) noexcept
    : errors_(std::move(other.errors_)), uncaught_at_start_(std::uncaught_exceptions()) {
    other.errors_.reset();
}

Accumulator::~Accumulator() noexcept(false) {
    if (!errors_) return;
    // An exception is unwinding through here: let it carry its own message.
    if (std::uncaught_exceptions() > uncaught_at_start_) return;
    const std::size_t lost = errors_->size();
    errors_.reset();
    if (lost == 0) abandon("quorbet::error::Accumulator dropped without being finished");
    abandon("quorbet::error::Accumulator dropped without being finished. " +
            std::to_string(lost) + " errors were lost.");
}

Vec<Error>& Accumulator::list() {
    if (!errors_) abandon("quorbet internal error: Accumulator accessed after defuse");
    return *errors_;
}

void Accumulator::push(Error error) { list().push_back(std::move(error)); }

Vec<Error> Accumulator::into_inner() && {
    Vec<Error> errors = std::move(list());
    errors_.reset();
    return errors;
}

Result<Unit> Accumulator::finish() && { return std::move(*this).finish_with(Unit{}); }

}  // namespace quorbet::error
