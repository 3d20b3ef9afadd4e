// Reading the `FromField` derive's request.
#include "options/from_field.hpp"

#include "options/outer_from.hpp"

namespace quorbet::options {

Result<Unit> FromFieldOptions::read(Request& request, const syntax::InputNode& input) {
    // `ident` and `attrs` are missing here because `OuterFrom::parse_field` matches them before it
    // walks this table, for every derive that passes one.
    const MagicField magic[] = {
        {"vis", &request.vis},
        {"ty", &request.ty},
        {{}, nullptr},
    };
    OuterFrom record(request.outer, magic);
    return read_item(record, record.container, input);
}

}  // namespace quorbet::options
