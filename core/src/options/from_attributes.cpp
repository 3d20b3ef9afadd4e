// Reading the `FromAttributes` derive's options.
#include "options/from_attributes.hpp"

namespace quorbet::options {

Result<FromAttributesOptions> FromAttributesOptions::new_from(const syntax::InputNode& input) {
    Result<OuterFrom> outer = OuterFrom::start(input);
    if (!outer.ok()) return std::move(outer).take_error();
    FromAttributesOptions record(std::move(outer).take_value());
    Result<Unit> read = read_input(record, input);
    if (!read.ok()) return std::move(read).take_error();
    if (!record.is_newtype() && record.base.attr_names.paths().empty() && !record.reads_whole_attributes()) {
        return Error::custom("FromAttributes without attributes collects nothing");
    }
    return record;
}

bool FromAttributesOptions::reads_whole_attributes() const {
    const ast::Fields<InputField>* fields = base.container.data.as_struct();
    if (fields == nullptr) return false;
    for (const InputField& field : fields->fields) {
        if (field.attribute) return true;
    }
    return false;
}

bool FromAttributesOptions::is_newtype() const {
    const ast::Fields<InputField>* fields = base.container.data.as_struct();
    return fields != nullptr && fields->is_newtype();
}

FromAttributesOptions::FromAttributesOptions(FromAttributesOptions&& other) noexcept = default;
FromAttributesOptions::~FromAttributesOptions() = default;

}  // namespace quorbet::options
