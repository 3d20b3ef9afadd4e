// The exception of the engine's checked accesses (`Vec::at`, `String::substr` past the
// end): a std::exception with a fixed message, so that the engine needs neither
// std::out_of_range's header nor the std::string it brings. The C ABI guard reports
// it as an internal error with its message.
#pragma once

#include <exception>

namespace quorbet {

class OutOfRange : public std::exception {
public:
    explicit OutOfRange(const char* what) noexcept : what_(what) {}
    [[nodiscard]] const char* what() const noexcept override { return what_; }

private:
    const char* what_;  // a string literal
};

}  // namespace quorbet
