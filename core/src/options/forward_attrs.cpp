// Reading `forward_attrs`.
#include "options/forward_attrs.hpp"

namespace quorbet::from_meta {

// Turns the bare word into `All` and a list into `Only`, leaving the list's conversion and its
// errors to `PathList`. The header's extern template relies on the instantiation here.
template struct FromMetaDefaults<options::ForwardAttrs>;

Result<options::ForwardAttrs> FromMeta<options::ForwardAttrs>::from_word() {
    return options::ForwardAttrs::make_all();
}

Result<options::ForwardAttrs> FromMeta<options::ForwardAttrs>::from_list(
    const Vec<syntax::NestedNode>& items) {
    Result<util::PathList> list = FromMeta<util::PathList>::from_list(items);
    if (!list.ok()) return std::move(list).take_error();
    return options::ForwardAttrs::only(std::move(list).take_value());
}

}  // namespace quorbet::from_meta
