// How GoogleTest prints an engine `String` in a failed assertion: as its text, quoted
// and escaped as it prints a std::string. The engine itself never writes to a stream.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "string.hpp"

namespace quorbet {

inline void PrintTo(const String& s, std::ostream* out) { *out << ::testing::PrintToString(std::string(s)); }

}  // namespace quorbet
