// Reading the `FromTypeParam` derive's request: the outer and item options, and the
// magic fields `ident`, `attrs`, `bounds` and `default`.
#pragma once

#include "model/container.hpp"
#include "options/mod.hpp"

namespace quorbet::options {

[[nodiscard]] Result<Unit> read_request(model::FromTypeParam& request, const syntax::InputNode& input);

}  // namespace quorbet::options
