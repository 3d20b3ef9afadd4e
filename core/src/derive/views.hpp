// The generators' views of the option records every derive shares: an item's `Core`
// with its fields and variants, and the outer options of the node-reading derives.
#pragma once

#include "codegen/node_reader.hpp"
#include "codegen/trait_impl.hpp"
#include "base/maybe.hpp"
#include "syntax/path.hpp"

namespace quorbet::options {
class Core;
class OuterFrom;
}  // namespace quorbet::options

namespace quorbet::derive {

// The generator's view of the whole input, borrowing from `core`.
[[nodiscard]] codegen::TraitImpl as_trait_impl(const options::Core& core);

// The view of the outer options and their `Core`, borrowing from `outer`.
[[nodiscard]] codegen::OuterFromView as_outer_from_view(const options::OuterFrom& outer);

// The identifier of a magic field the receiving struct has, else nullptr.
[[nodiscard]] inline const syntax::IdentNode* present(const Maybe<syntax::IdentNode>& field) {
    return field ? &*field : nullptr;
}

}  // namespace quorbet::derive
