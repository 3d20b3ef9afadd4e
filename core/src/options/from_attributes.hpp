// Reading the `FromAttributes` derive's request: the item options and
// `attributes(...)` of the outer options, which alone have an effect here. Every
// field is an ordinary field: the node is a bare attribute list, which has no
// identifier and nothing to forward to an `ident` or `attrs` field.
#pragma once

#include "model/container.hpp"
#include "options/mod.hpp"

namespace quorbet::options {

// The option record of the derive: it reads the request's options into the request
// the driver built from the same input.
struct FromAttributesOptions {
    using Request = model::NodeReader;

    // Refuses a struct that names no attributes and is not a newtype: "FromAttributes
    // without attributes collects nothing".
    [[nodiscard]] static Result<Unit> read(Request& request, const syntax::InputNode& input);
};

}  // namespace quorbet::options
