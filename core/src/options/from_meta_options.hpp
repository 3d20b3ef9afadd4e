// Reading the `FromMeta` derive's request: the item, field and variant keywords, and
// nothing of its own.
#pragma once

#include "model/container.hpp"
#include "options/mod.hpp"

namespace quorbet::options {

// The option record of the derive: it reads the request's options into the request
// the driver built from the same input.
struct FromMetaOptions {
    using Request = model::Container;

    // Reads the input's attributes, then its fields or variants. An error in the item's
    // own attributes is returned before the body is read.
    [[nodiscard]] static Result<Unit> read(Request& item, const syntax::InputNode& input);
};

}  // namespace quorbet::options
