// Reading the `FromVariant` derive's options.
#include "options/from_variant.hpp"

#include "options/shape.hpp"

namespace quorbet::options {

Result<model::FromVariant> FromVariantOptions::new_from(const syntax::InputNode& input) {
    return read_node_request<FromVariantOptions, model::FromVariant>(input);
}

Result<Unit> FromVariantOptions::parse_nested(const syntax::MetaNode& meta) {
    if (is_keyword(meta, "supports")) {
        // The later one wins.
        Result<model::DataShape> shape = from_meta::from_meta<model::DataShape>(meta);
        if (!shape.ok()) return std::move(shape).take_error();
        request.supports = std::move(shape).take_value();
        return Unit{};
    }
    return base.parse_nested(meta);
}

Result<Unit> FromVariantOptions::parse_field(const syntax::FieldNode& field) {
    const Str name = magic_name(field);
    Maybe<syntax::IdentNode>* slot =
        name == "discriminant" ? &request.discriminant : name == "fields" ? &request.fields : nullptr;
    if (slot == nullptr) return base.parse_field(field);
    return take_magic(*slot, field);
}

}  // namespace quorbet::options
