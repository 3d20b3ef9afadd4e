// The variant keywords, the variant's field records, and what a variant inherits.
#include "options/input_variant.hpp"

#include "options/alias.hpp"
#include "options/core.hpp"
#include "options/input_field.hpp"
#include "options/keyword.hpp"

namespace quorbet::options {

Result<model::Variant> InputVariant::from_variant(const syntax::VariantNode& node, const Core& parent) {
    model::Variant variant(node.ident, ast::Fields<model::Field>::empty_from(node.fields));
    InputVariant record(variant);
    Result<Unit> own = record.parse_attributes(node.attrs);
    if (!own.ok()) return std::move(own).take_error();
    // Unlike a struct's fields, a variant's stop at the first failing one.
    for (const syntax::FieldNode& field : node.fields.fields()) {
        Result<model::Field> built = InputField::from_field(field, parent);
        if (!built.ok()) return std::move(built).take_error();
        Result<Unit> keys = check_keys(model::KeysList(variant.data.fields), built.value());
        if (!keys.ok()) return std::move(keys).take_error();
        variant.data.fields.push_back(std::move(built).take_value());
    }
    add_raw_spellings(model::KeysList(variant.data.fields));
    record.inherit(parent);
    return variant;
}

Result<Unit> InputVariant::parse_nested(const syntax::MetaNode& meta) {
    if (is_keyword(meta, "rename")) return detail::set_once(variant_.attr_name, meta);
    if (is_keyword(meta, "alias")) return add_alias(variant_.aliases, meta);
    if (is_keyword(meta, "skip")) return detail::set_once(variant_.skip, meta);
    return util::unknown_field_path(meta.path()).with_span(meta);
}

void InputVariant::inherit(const Core& parent) {
    model::Variant& v = variant_;
    if (!v.attr_name) {
        v.attr_name = apply_to_variant(parent.rename_rule, v.ident.token.text);
        v.raw_keyword = v.ident.token.raw;
    }
    if (!v.allow_unknown_fields) v.allow_unknown_fields = parent.item.allow_unknown_fields.is_present();
}

}  // namespace quorbet::options
