// Reading `forward_attrs`: the word forwards every attribute, a list only those named.
#pragma once

#include "from_meta.hpp"
#include "model/container.hpp"

namespace quorbet::from_meta {

template <>
struct FromMeta<model::ForwardAttrs> : FromMetaDefaults<model::ForwardAttrs> {
    [[nodiscard]] static Result<model::ForwardAttrs> from_word();
    [[nodiscard]] static Result<model::ForwardAttrs> from_list(const Vec<syntax::NestedNode>& items);
};

extern template struct FromMetaDefaults<model::ForwardAttrs>;

}  // namespace quorbet::from_meta
