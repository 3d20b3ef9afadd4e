// Reading the `FromVariant` derive's request.
#include "options/from_variant.hpp"

#include "options/outer_from.hpp"

namespace quorbet::options {

Result<Unit> FromVariantOptions::read(Request& request, const syntax::InputNode& input) {
    const MagicField magic[] = {
        {"discriminant", &request.discriminant},
        {"fields", &request.fields},
        {{}, nullptr},
    };
    OuterFrom record(request.outer, magic);
    // Lets `OuterFrom::parse_nested` accept `supports(...)`; with both shape pointers null the
    // keyword would fall through to `container.parse_nested`. It must be set before `read_item`
    // starts.
    record.fields_shape = &request.supports;
    return read_item(record, record.container, input);
}

}  // namespace quorbet::options
