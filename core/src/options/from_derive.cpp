// Reading the `FromDeriveInput` derive's request.
#include "options/from_derive.hpp"

#include "options/outer_from.hpp"

namespace quorbet::options {

Result<Unit> FdiOptions::read(Request& request, const syntax::InputNode& input) {
    // The entry with the empty name ends the table: `OuterFrom::parse_field` walks until it finds
    // one, so new magic fields go above it.
    const MagicField magic[] = {
        {"vis", &request.vis},
        {"data", &request.data},
        {"generics", &request.generics},
        {{}, nullptr},
    };
    OuterFrom record(request.outer, magic);
    record.input_shape = &request.supports;
    return read_item(record, record.container, input);
}

}  // namespace quorbet::options
