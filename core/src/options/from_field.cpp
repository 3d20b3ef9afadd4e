// Reading the `FromField` derive's options.
#include "options/from_field.hpp"

namespace quorbet::options {

Result<FromFieldOptions> FromFieldOptions::new_from(const syntax::InputNode& input) {
    Result<OuterFrom> outer = OuterFrom::start(input);
    if (!outer.ok()) return std::move(outer).take_error();
    FromFieldOptions record(std::move(outer).take_value());
    Result<Unit> read = read_input(record, input);
    if (!read.ok()) return std::move(read).take_error();
    return record;
}

Result<Unit> FromFieldOptions::parse_field(const syntax::FieldNode& field) {
    const Str name = magic_name(field);
    Maybe<syntax::IdentNode>* slot = name == "vis" ? &vis : name == "ty" ? &ty : nullptr;
    if (slot == nullptr) return base.parse_field(field);
    return take_magic(*slot, field);
}

FromFieldOptions::FromFieldOptions(FromFieldOptions&& other) noexcept = default;
FromFieldOptions::~FromFieldOptions() = default;

}  // namespace quorbet::options
