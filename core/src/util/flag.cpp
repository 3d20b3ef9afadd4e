// Reading a `Flag` from an attribute argument.
#include "util/flag.hpp"

#include <utility>

#include "base/maybe.hpp"

namespace quorbet::from_meta {

Result<util::Flag> FromMeta<util::Flag>::from_meta(const syntax::MetaNode& item) {
    Result<Maybe<error::Unit>> unit = from_meta::from_meta<Maybe<error::Unit>>(item);
    if (!unit.ok()) return std::move(unit).take_error();
    return util::Flag(unit.value());
}

}  // namespace quorbet::from_meta
