// How the tests print an engine `String`: GoogleTest shows it in a failed assertion
// as its text, quoted and escaped as it shows a std::string, and a test's own
// messages stream it as its bytes. The engine itself never writes to a stream.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "string.hpp"

namespace quorbet {

inline void PrintTo(const String& s, std::ostream* out) { *out << ::testing::PrintToString(std::string(s)); }

inline std::ostream& operator<<(std::ostream& out, const String& s) { return out << std::string_view(s); }

}  // namespace quorbet
