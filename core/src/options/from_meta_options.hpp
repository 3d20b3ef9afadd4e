// Reading the `FromMeta` derive's request: the item, field and variant keywords, and
// nothing of its own.
#pragma once

#include "model/container.hpp"
#include "options/mod.hpp"

namespace quorbet::options {

// Reads the input's attributes, then its fields or variants. An error in the item's
// own attributes is returned before the body is read.
[[nodiscard]] Result<Unit> read_request(model::Container& item, const syntax::InputNode& input);

}  // namespace quorbet::options
