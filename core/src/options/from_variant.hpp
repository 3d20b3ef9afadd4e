// Reading the `FromVariant` derive's request: the outer and item options with
// `supports(...)` for one field list, and the magic fields `ident`, `attrs`,
// `discriminant` and `fields`.
#pragma once

#include "model/container.hpp"
#include "options/mod.hpp"

namespace quorbet::options {

// The option record of the derive: it reads the request's options into the request
// the driver built from the same input.
struct FromVariantOptions {
    using Request = model::FromVariant;

    [[nodiscard]] static Result<Unit> read(Request& request, const syntax::InputNode& input);
};

}  // namespace quorbet::options
