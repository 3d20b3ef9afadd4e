// Reading the `FromMeta` derive's request.
#include "options/from_meta_options.hpp"

#include "options/core.hpp"

namespace quorbet::options {

Result<Unit> FromMetaOptions::read(Request& item, const syntax::InputNode& input) {
    Core record(item, false);
    return read_item(record, record, input);
}

}  // namespace quorbet::options
