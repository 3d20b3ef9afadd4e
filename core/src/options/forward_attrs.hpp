// Reading `forward_attrs`: the word forwards every attribute, a list only those named.
#pragma once

#include "base/maybe.hpp"
#include "model/container.hpp"
#include "options/mod.hpp"

namespace quorbet::options {

// The later one wins. Every form but the word is read as the list of
// `attributes(...)` is, with its errors.
[[nodiscard]] Result<Unit> set_forward_attrs(Maybe<model::ForwardAttrs>& slot, const syntax::MetaNode& meta);

}  // namespace quorbet::options
