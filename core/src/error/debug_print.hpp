// Errors written to a stream, for test assertions. Declared apart from the error
// types, so that no engine unit parses <iosfwd>; defined in error/debug_print.cpp,
// which users' builds leave out.
#pragma once

#include <iosfwd>

#include "error/kind.hpp"
#include "error/mod.hpp"

namespace quorbet::error {

std::ostream& operator<<(std::ostream& out, const Error& error);
std::ostream& operator<<(std::ostream& out, const ErrorUnknownField& field);
std::ostream& operator<<(std::ostream& out, const ErrorKind& kind);

}  // namespace quorbet::error
