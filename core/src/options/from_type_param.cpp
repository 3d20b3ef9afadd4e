// Reading the `FromTypeParam` derive's options.
#include "options/from_type_param.hpp"

namespace quorbet::options {

Result<model::FromTypeParam> FromTypeParamOptions::new_from(const syntax::InputNode& input) {
    return read_node_request<FromTypeParamOptions, model::FromTypeParam>(input);
}

Result<Unit> FromTypeParamOptions::parse_field(const syntax::FieldNode& field) {
    const Str name = magic_name(field);
    Maybe<syntax::IdentNode>* slot =
        name == "bounds" ? &request.bounds : name == "default" ? &request.default_type : nullptr;
    if (slot == nullptr) return base.parse_field(field);
    return take_magic(*slot, field);
}

}  // namespace quorbet::options
