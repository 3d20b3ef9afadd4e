// Reading a `Flag` from an attribute argument.
#include "util/flag.hpp"

#include <utility>

#include "base/maybe.hpp"

namespace quorbet::from_meta {

Result<util::Flag> FromMeta<util::Flag>::from_meta(const syntax::MetaNode& item) {
    Result<error::Unit> word = FromMeta<error::Unit>::from_meta(item);
    if (!word.ok()) return std::move(word).take_error();
    return util::Flag::present();
}

}  // namespace quorbet::from_meta
