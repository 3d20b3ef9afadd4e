// `PostfixTransform`: a `map = "f"` or `and_then = "f"` as an item or field record
// keeps it, applied to the converted value.
#pragma once

#include "syntax/path.hpp"

namespace quorbet::options {

struct PostfixTransform {
    syntax::IdentNode transformer;  // `map` or `and_then`, with the keyword's span
    syntax::PathNode function;      // the user's function

    PostfixTransform(syntax::IdentNode t, syntax::PathNode f)
        : transformer(std::move(t)), function(std::move(f)) {}
};

}  // namespace quorbet::options
