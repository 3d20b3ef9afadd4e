// How the tests print the engine's `String` and `Str`, and how they meet std types:
// GoogleTest shows them in a failed assertion as their text, quoted and escaped as it
// shows a std::string, and a test's own messages stream them as their bytes. The
// engine itself never writes to a stream and never sees a std::string_view.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "base/str.hpp"
#include "base/string.hpp"

namespace quorbet {

// The same bytes, seen as the other view.
[[nodiscard]] inline std::string_view std_view(Str s) { return std::string_view(s.data(), s.size()); }
[[nodiscard]] inline Str to_str(std::string_view s) { return Str(s.data(), s.size()); }
[[nodiscard]] inline std::string to_std(Str s) { return std::string(s.data(), s.size()); }

// Expected values written as std strings compare with the engine's text.
[[nodiscard]] inline bool operator==(Str a, std::string_view b) { return std_view(a) == b; }
[[nodiscard]] inline bool operator==(std::string_view a, Str b) { return a == std_view(b); }
[[nodiscard]] inline bool operator!=(Str a, std::string_view b) { return std_view(a) != b; }
[[nodiscard]] inline bool operator!=(std::string_view a, Str b) { return a != std_view(b); }

inline void PrintTo(Str s, std::ostream* out) { *out << ::testing::PrintToString(to_std(s)); }
inline void PrintTo(const String& s, std::ostream* out) { PrintTo(Str(s), out); }

inline std::ostream& operator<<(std::ostream& out, Str s) { return out << std_view(s); }
inline std::ostream& operator<<(std::ostream& out, const String& s) { return out << std_view(s); }

}  // namespace quorbet
