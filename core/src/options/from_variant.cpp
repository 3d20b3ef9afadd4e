// Reading the `FromVariant` derive's options.
#include "options/from_variant.hpp"

namespace quorbet::options {

Result<FromVariantOptions> FromVariantOptions::new_from(const syntax::InputNode& input) {
    Result<OuterFrom> outer = OuterFrom::start(input);
    if (!outer.ok()) return std::move(outer).take_error();
    FromVariantOptions record(std::move(outer).take_value());
    Result<Unit> read = read_input(record, input);
    if (!read.ok()) return std::move(read).take_error();
    return record;
}

Result<Unit> FromVariantOptions::parse_nested(const syntax::MetaNode& meta) {
    if (is_keyword(meta, "supports")) {
        // The later one wins.
        Result<DataShape> shape = from_meta::from_meta<DataShape>(meta);
        if (!shape.ok()) return std::move(shape).take_error();
        supports = std::move(shape).take_value();
        return Unit{};
    }
    return base.parse_nested(meta);
}

Result<Unit> FromVariantOptions::parse_field(const syntax::FieldNode& field) {
    const Str name = magic_name(field);
    Maybe<syntax::IdentNode>* slot =
        name == "discriminant" ? &discriminant : name == "fields" ? &fields : nullptr;
    if (slot == nullptr) return base.parse_field(field);
    return take_magic(*slot, field);
}

FromVariantOptions::FromVariantOptions(FromVariantOptions&& other) noexcept = default;
FromVariantOptions::~FromVariantOptions() = default;

}  // namespace quorbet::options
