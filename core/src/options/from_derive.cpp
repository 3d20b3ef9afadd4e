// Reading the `FromDeriveInput` derive's options.
#include "options/from_derive.hpp"

#include "options/shape.hpp"

namespace quorbet::options {

Result<model::FromDeriveInput> FdiOptions::new_from(const syntax::InputNode& input) {
    return read_node_request<FdiOptions, model::FromDeriveInput>(input);
}

Result<Unit> FdiOptions::parse_nested(const syntax::MetaNode& meta) {
    if (is_keyword(meta, "supports")) {
        // The later one wins.
        Result<model::Shape> shape = from_meta::from_meta<model::Shape>(meta);
        if (!shape.ok()) return std::move(shape).take_error();
        request.supports = std::move(shape).take_value();
        return Unit{};
    }
    return base.parse_nested(meta);
}

Result<Unit> FdiOptions::parse_field(const syntax::FieldNode& field) {
    const Str name = magic_name(field);
    Maybe<syntax::IdentNode>* slot = name == "vis"        ? &request.vis
                                     : name == "data"     ? &request.data
                                     : name == "generics" ? &request.generics
                                                          : nullptr;
    if (slot == nullptr) return base.parse_field(field);
    return take_magic(*slot, field);
}

}  // namespace quorbet::options
