// The variant keywords, the variant's field records, and what a variant inherits.
#include "options/input_variant.hpp"

#include "options/core.hpp"
#include "options/keyword.hpp"

namespace quorbet::options {

InputVariant::InputVariant(syntax::IdentNode id, ast::Fields<InputField> fields)
    : ident(std::move(id)), data(std::move(fields)) {}

Result<InputVariant> InputVariant::from_variant(const syntax::VariantNode& variant, const Core* parent) {
    InputVariant record(variant.ident, ast::Fields<InputField>::empty_from(variant.fields));
    Result<Unit> own = record.parse_attributes(variant.attrs);
    if (!own.ok()) return std::move(own).take_error();
    // Unlike a struct's fields, a variant's stop at the first failing one.
    for (const syntax::FieldNode& field : variant.fields.fields()) {
        Result<InputField> built = InputField::from_field(field, parent);
        if (!built.ok()) return std::move(built).take_error();
        Result<Unit> keys = check_keys(record.data.fields, built.value());
        if (!keys.ok()) return std::move(keys).take_error();
        record.data.fields.push_back(std::move(built).take_value());
    }
    if (parent == nullptr) return record;
    return std::move(record).with_inherited(*parent);
}

Result<Unit> InputVariant::parse_nested(const syntax::MetaNode& meta) {
    if (is_keyword(meta, "rename")) return detail::set_once(attr_name, meta);
    if (is_keyword(meta, "alias")) return add_alias(aliases, meta);
    if (is_keyword(meta, "skip")) return detail::set_once(skip, meta);
    return util::unknown_field_path(meta.path()).with_span(meta);
}

InputVariant InputVariant::with_inherited(const Core& parent) && {
    if (!attr_name) {
        attr_name = apply_to_variant(parent.rename_rule, ident.token.text);
        raw_keyword = ident.token.raw;
    }
    if (!allow_unknown_fields) allow_unknown_fields = parent.allow_unknown_fields.is_present();
    return std::move(*this);
}

InputVariant::InputVariant(InputVariant&& other) noexcept = default;
InputVariant::~InputVariant() = default;

}  // namespace quorbet::options
