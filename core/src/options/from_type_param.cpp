// Reading the `FromTypeParam` derive's options.
#include "options/from_type_param.hpp"

namespace quorbet::options {

Result<FromTypeParamOptions> FromTypeParamOptions::new_from(const syntax::InputNode& input) {
    Result<OuterFrom> outer = OuterFrom::start(input);
    if (!outer.ok()) return std::move(outer).take_error();
    FromTypeParamOptions record(std::move(outer).take_value());
    Result<Unit> read = read_input(record, input);
    if (!read.ok()) return std::move(read).take_error();
    return record;
}

Result<Unit> FromTypeParamOptions::parse_field(const syntax::FieldNode& field) {
    const Str name = magic_name(field);
    Maybe<syntax::IdentNode>* slot = name == "bounds" ? &bounds : name == "default" ? &default_type : nullptr;
    if (slot == nullptr) return base.parse_field(field);
    return take_magic(*slot, field);
}

FromTypeParamOptions::FromTypeParamOptions(FromTypeParamOptions&& other) noexcept = default;
FromTypeParamOptions::~FromTypeParamOptions() = default;

}  // namespace quorbet::options
