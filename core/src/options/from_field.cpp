// Reading the `FromField` derive's options.
#include "options/from_field.hpp"

namespace quorbet::options {

Result<model::FromField> FromFieldOptions::new_from(const syntax::InputNode& input) {
    return read_node_request<FromFieldOptions, model::FromField>(input);
}

Result<Unit> FromFieldOptions::parse_field(const syntax::FieldNode& field) {
    const Str name = magic_name(field);
    Maybe<syntax::IdentNode>* slot = name == "vis" ? &request.vis : name == "ty" ? &request.ty : nullptr;
    if (slot == nullptr) return base.parse_field(field);
    return take_magic(*slot, field);
}

}  // namespace quorbet::options
