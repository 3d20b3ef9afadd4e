// Reading the `FromDeriveInput` derive's request: the outer and item options with
// `supports(...)` for a whole input, and the magic fields `ident`, `attrs`, `vis`,
// `data` and `generics`.
#pragma once

#include "model/container.hpp"
#include "options/mod.hpp"

namespace quorbet::options {

// The option record of the derive: it reads the request's options into the request
// the driver built from the same input.
struct FdiOptions {
    using Request = model::FromDeriveInput;

    [[nodiscard]] static Result<Unit> read(Request& request, const syntax::InputNode& input);
};

}  // namespace quorbet::options
