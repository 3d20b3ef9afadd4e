// Reading the `FromVariant` derive's request: the outer and item options with
// `supports(...)` for one field list, and the magic fields `ident`, `attrs`,
// `discriminant` and `fields`.
#pragma once

#include "model/container.hpp"
#include "options/mod.hpp"

namespace quorbet::options {

[[nodiscard]] Result<Unit> read_request(model::FromVariant& request, const syntax::InputNode& input);

}  // namespace quorbet::options
