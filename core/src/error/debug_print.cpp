// Errors written to a stream, as test assertions print them. Users' builds leave this
// source out: the engine itself never writes to a stream, and <ostream> costs the unit
// that includes it a few percent of its compile.
#include <ostream>

#include "error/debug_print.hpp"
#include "base/string.hpp"

namespace quorbet::error {

namespace {

std::ostream& write(std::ostream& out, const String& text) {
    return out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Error& error) {
    return write(out, error.to_string());
}

std::ostream& operator<<(std::ostream& out, const ErrorUnknownField& field) {
    return write(out, field.to_string());
}

std::ostream& operator<<(std::ostream& out, const ErrorKind& kind) {
    return write(out, kind.to_string());
}

}  // namespace quorbet::error
