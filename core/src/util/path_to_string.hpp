// The one rendering of a path as text, for messages and name comparisons, and the
// field errors that name a path.
#pragma once

#include "error/mod.hpp"
#include "base/string.hpp"
#include "syntax/path.hpp"

namespace quorbet::util {

// Segment identifiers joined by "::": no leading `::`, no generic arguments
// (`::a::b` is a::b, `Option<T>` is Option). A raw identifier keeps its `r#`.
[[nodiscard]] String path_to_string(const syntax::PathNode& path);

// `Error::duplicate_field` and `Error::unknown_field` naming a path as rendered above.
[[nodiscard]] error::Error duplicate_field_path(const syntax::PathNode& path);
[[nodiscard]] error::Error unknown_field_path(const syntax::PathNode& path);

}  // namespace quorbet::util
