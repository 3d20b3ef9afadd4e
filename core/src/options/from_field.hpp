// Reading the `FromField` derive's request: the outer and item options, and the magic
// fields `ident`, `attrs`, `vis` and `ty`.
#pragma once

#include "model/container.hpp"
#include "options/mod.hpp"

namespace quorbet::options {

// The option record of the derive: it reads the request's options into the request
// the driver built from the same input.
struct FromFieldOptions {
    using Request = model::FromField;

    [[nodiscard]] static Result<Unit> read(Request& request, const syntax::InputNode& input);
};

}  // namespace quorbet::options
