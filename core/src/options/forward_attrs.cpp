// Reading `forward_attrs`.
#include "options/forward_attrs.hpp"

#include "util/path_list.hpp"

namespace quorbet::options {

Result<Unit> set_forward_attrs(Maybe<model::ForwardAttrs>& slot, const syntax::MetaNode& meta) {
    // The bare word has no list to read, so it is told apart before the conversion to a path list.
    if (meta.as_path() != nullptr) {
        slot.emplace(model::ForwardAttrs::make_all());
        return Unit{};
    }
    Result<util::PathList> list = from_meta::from_meta<util::PathList>(meta);
    // On an error `slot` keeps what it held.
    if (!list.ok()) return std::move(list).take_error();
    slot.emplace(model::ForwardAttrs::only(std::move(list).take_value()));
    return Unit{};
}

}  // namespace quorbet::options
