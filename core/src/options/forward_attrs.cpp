// Reading `forward_attrs`.
#include "options/forward_attrs.hpp"

namespace quorbet::from_meta {

template struct FromMetaDefaults<model::ForwardAttrs>;

Result<model::ForwardAttrs> FromMeta<model::ForwardAttrs>::from_word() {
    return model::ForwardAttrs::make_all();
}

Result<model::ForwardAttrs> FromMeta<model::ForwardAttrs>::from_list(
    const Vec<syntax::NestedNode>& items) {
    Result<util::PathList> list = FromMeta<util::PathList>::from_list(items);
    if (!list.ok()) return std::move(list).take_error();
    return model::ForwardAttrs::only(std::move(list).take_value());
}

}  // namespace quorbet::from_meta
