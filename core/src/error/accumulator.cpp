// The accumulator's list handling and its guards against misuse.
#include "error/accumulator.hpp"

#include <exception>

#include "base/abandon.hpp"
#include "base/invariant.hpp"
#include "base/string.hpp"

namespace quorbet::error {

void Faults::dropped_unfinished(std::size_t lost) noexcept {
    // Later faults leave both the flag and the count of the first one untouched.
    if (dropped_) return;
    dropped_ = true;
    lost_ = lost;
}

void Faults::raise() const {
    if (!dropped_) return;
    String message("quorbet::error::Accumulator dropped without being finished");
    // With three errors lost the message ends in `. 3 errors were lost.`; with none it stops after
    // the first sentence.
    if (lost_ != 0) {
        message += ". ";
        message += quorbet::to_string(lost_);
        message += " errors were lost.";
    }
    abandon(message);
}

Accumulator Error::accumulator(Faults& faults) { return Accumulator(faults); }

// Starts armed with an empty list. The exception count is a baseline, so an accumulator created
// during an unwinding still reports its own misuse.
Accumulator::Accumulator(Faults& faults)
    : errors_(Vec<Error>()), faults_(&faults), uncaught_at_start_(std::uncaught_exceptions()) {}

Accumulator::Accumulator(Accumulator&& other) noexcept
    : errors_(std::move(other.errors_)),
      faults_(other.faults_),
      uncaught_at_start_(std::uncaught_exceptions()) {
    // Defuses the source, so its destructor records nothing and only the new accumulator has to be
    // finished.
    other.errors_.reset();
}

Accumulator::~Accumulator() {
    if (!errors_) return;
    // An exception is unwinding through here: let it carry its own message.
    if (std::uncaught_exceptions() > uncaught_at_start_) return;
    faults_->dropped_unfinished(errors_->size());
}

Vec<Error>& Accumulator::list() {
    if (!errors_) invariant_failed("Accumulator accessed after defuse");
    return *errors_;
}

void Accumulator::push(Error error) { list().push_back(std::move(error)); }

Vec<Error> Accumulator::into_inner() && {
    Vec<Error> errors = std::move(list());
    // Moving the list out does not disarm the accumulator; the reset does, and any later `push`
    // then fails the check in `list`.
    errors_.reset();
    return errors;
}

Result<Unit> Accumulator::finish() && {
    Vec<Error> errors = std::move(*this).into_inner();
    if (errors.empty()) return Unit{};
    return Error::multiple(std::move(errors));
}

}  // namespace quorbet::error
