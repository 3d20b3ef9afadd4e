// Reading the `FromDeriveInput` derive's request: the outer and item options with
// `supports(...)` for a whole input, and the magic fields `ident`, `attrs`, `vis`,
// `data` and `generics`.
#pragma once

#include "model/container.hpp"
#include "options/mod.hpp"

namespace quorbet::options {

[[nodiscard]] Result<Unit> read_request(model::FromDeriveInput& request, const syntax::InputNode& input);

}  // namespace quorbet::options
