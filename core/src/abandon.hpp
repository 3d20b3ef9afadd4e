// Abandoning an expansion: the few failures that are not user-facing `Error` values
// (malformed `quorbet` attributes, unsupported shapes, broken internal invariants)
// unwind to the entry point, which reports the derive as failed with the message.
#pragma once

#include <exception>
#include <string>

namespace quorbet {

class Abandon : public std::exception {
public:
    explicit Abandon(std::string message) : message_(std::move(message)) {}
    [[nodiscard]] const char* what() const noexcept override { return message_.c_str(); }
    [[nodiscard]] const std::string& message() const { return message_; }

private:
    std::string message_;
};

[[noreturn]] inline void abandon(std::string message) { throw Abandon(std::move(message)); }

}  // namespace quorbet
