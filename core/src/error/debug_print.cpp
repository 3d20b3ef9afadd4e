// Errors written to a stream, as test assertions print them. Users' builds leave this
// source out: the engine itself never writes to a stream, and <ostream> costs the unit
// that includes it a few percent of its compile.
#include <ostream>
#include <string_view>

#include "error/kind.hpp"
#include "error/mod.hpp"

namespace quorbet::error {

std::ostream& operator<<(std::ostream& out, const Error& error) {
    return out << std::string_view(error.to_string());
}

std::ostream& operator<<(std::ostream& out, const ErrorUnknownField& field) {
    return out << std::string_view(field.to_string());
}

std::ostream& operator<<(std::ostream& out, const ErrorKind& kind) {
    return out << std::string_view(kind.to_string());
}

}  // namespace quorbet::error
