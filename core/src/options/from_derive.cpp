// Reading the `FromDeriveInput` derive's options.
#include "options/from_derive.hpp"

namespace quorbet::options {

Result<FdiOptions> FdiOptions::new_from(const syntax::InputNode& input) {
    Result<OuterFrom> outer = OuterFrom::start(input);
    if (!outer.ok()) return std::move(outer).take_error();
    FdiOptions record(std::move(outer).take_value());
    Result<Unit> read = read_input(record, input);
    if (!read.ok()) return std::move(read).take_error();
    return record;
}

Result<Unit> FdiOptions::parse_nested(const syntax::MetaNode& meta) {
    if (is_keyword(meta, "supports")) {
        // The later one wins.
        Result<Shape> shape = from_meta::from_meta<Shape>(meta);
        if (!shape.ok()) return std::move(shape).take_error();
        supports = std::move(shape).take_value();
        return Unit{};
    }
    return base.parse_nested(meta);
}

Result<Unit> FdiOptions::parse_field(const syntax::FieldNode& field) {
    const Str name = magic_name(field);
    Maybe<syntax::IdentNode>* slot = name == "vis"        ? &vis
                                             : name == "data"     ? &data
                                             : name == "generics" ? &generics
                                                                  : nullptr;
    if (slot == nullptr) return base.parse_field(field);
    return take_magic(*slot, field);
}

FdiOptions::FdiOptions(FdiOptions&& other) noexcept = default;
FdiOptions::~FdiOptions() = default;

}  // namespace quorbet::options
