// Reading the `FromTypeParam` derive's request.
#include "options/from_type_param.hpp"

#include "options/outer_from.hpp"

namespace quorbet::options {

Result<Unit> FromTypeParamOptions::read(Request& request, const syntax::InputNode& input) {
    // These are names of the struct's fields, not keywords: a field called `default` is taken into
    // `default_type`, while the `default` option goes through `parse_nested`.
    const MagicField magic[] = {
        {"bounds", &request.bounds},
        {"default", &request.default_type},
        {{}, nullptr},
    };
    OuterFrom record(request.outer, magic);
    return read_item(record, record.container, input);
}

}  // namespace quorbet::options
