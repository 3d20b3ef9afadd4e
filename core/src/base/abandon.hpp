// Abandoning an expansion: the few failures that are not user-facing `Error` values
// (malformed `quorbet` attributes, unsupported shapes, broken internal invariants)
// unwind to the entry point, which reports the derive as failed with the message.
#pragma once

#include <exception>

#include "base/string.hpp"

namespace quorbet {

class Abandon : public std::exception {
public:
    explicit Abandon(String message) : message_(std::move(message)) {}
    [[nodiscard]] const char* what() const noexcept override { return message_.c_str(); }
    [[nodiscard]] const String& message() const { return message_; }

private:
    String message_;
};

// A broken invariant of the engine itself, thrown only by `invariant_failed`
// (base/invariant.hpp): an abandonment whose message starts "quorbet internal error: ".
class BrokenInvariant : public Abandon {
public:
    explicit BrokenInvariant(const char* what);
};

// Out of line, and the message taken as a view, so that a call with a literal
// compiles to the call alone.
[[noreturn]] void abandon(Str message);

}  // namespace quorbet
