// Rendering a path as its segment identifiers.
#include "util/path_to_string.hpp"

#include <cstddef>

namespace quorbet::util {

// Writes a path as text from its segment identifiers alone, and both field errors take the name
// they report from that same text.
String path_to_string(const syntax::PathNode& path) {
    String out;
    const auto& segments = path.segments.items;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        // The separator goes before each segment but the first, so `a` gets none and `a::b` one.
        if (i > 0) out += "::";
        out += segments[i].ident.token.display_text();
    }
    return out;
}

error::Error duplicate_field_path(const syntax::PathNode& path) {
    return error::Error::duplicate_field(path_to_string(path));
}

error::Error unknown_field_path(const syntax::PathNode& path) {
    return error::Error::unknown_field(path_to_string(path));
}

}  // namespace quorbet::util
