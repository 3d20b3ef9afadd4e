// The variant keywords, the variant's field records, and what a variant inherits.
#include "options/input_variant.hpp"

#include "options/alias.hpp"
#include "options/core.hpp"
#include "options/input_field.hpp"
#include "options/keyword.hpp"

namespace quorbet::options {

Result<Unit> InputVariant::read_into(Vec<model::Variant>& variants, const syntax::VariantNode& node,
                                     const Core& parent) {
    // `variant` and `record` both refer to this element, so nothing may be appended to `variants`
    // until the read ends.
    model::Variant& variant = variants.emplace_back(node);
    InputVariant record(variant);
    {
        Result<Unit> read = record.parse_attributes(node.attrs);
        if (!read.ok()) return read;
    }
    // Unlike a struct's fields, a variant's stop at the first failing one, which is
    // dropped with the variant.
    for (const syntax::FieldNode& field : node.fields.fields()) {
        Result<Unit> read = InputField::read_into(variant.data.fields, field, parent);
        if (!read.ok()) return read;
    }
    add_raw_spellings(model::KeysList(variant.data.fields));
    record.inherit(parent);
    // Leaves out the last record, the variant itself, which would otherwise be compared with its
    // own keys: for the third variant, `size` drops from 3 to 2.
    model::KeysList earlier(variants);
    earlier.size -= 1;
    return check_keys(earlier, variant);
}

Result<Unit> InputVariant::parse_nested(const syntax::MetaNode& meta) {
    if (is_keyword(meta, "rename")) return detail::set_once(variant_.attr_name, meta);
    if (is_keyword(meta, "alias")) return add_alias(variant_.aliases, meta);
    if (is_keyword(meta, "skip")) return detail::set_once(variant_.skip, meta);
    return detail::unknown(meta);
}

// Fills only what the variant's own options left open, so it must run after `parse_attributes`; a
// variant with `rename` keeps its name and its `raw_keyword`.
void InputVariant::inherit(const Core& parent) {
    model::Variant& v = variant_;
    if (!v.attr_name) {
        v.attr_name = apply_to_variant(parent.rename_rule, v.ident.token.text);
        v.raw_keyword = v.ident.token.raw;
    }
    // The item can only switch this on: a variant that already has it keeps it.
    if (!v.allow_unknown_fields) v.allow_unknown_fields = parent.item.allow_unknown_fields.is_present();
}

}  // namespace quorbet::options
