// The tokens of any node or code piece that has a `to_tokens`, as a new stream.
#pragma once

#include "syntax/token.hpp"

namespace quorbet::codegen {

template <class Node>
[[nodiscard]] syntax::TokenStream tokens_of(const Node& node) {
    syntax::TokenStream out;
    to_tokens(node, out);
    return out;
}

}  // namespace quorbet::codegen
