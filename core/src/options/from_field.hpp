// Reading the `FromField` derive's request: the outer and item options, and the magic
// fields `ident`, `attrs`, `vis` and `ty`.
#pragma once

#include "model/container.hpp"
#include "options/mod.hpp"

namespace quorbet::options {

[[nodiscard]] Result<Unit> read_request(model::FromField& request, const syntax::InputNode& input);

}  // namespace quorbet::options
