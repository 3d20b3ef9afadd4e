// The field keywords and what a field inherits from its item.
#include "options/input_field.hpp"

#include "options/alias.hpp"
#include "options/core.hpp"
#include "options/keyword.hpp"

namespace quorbet::options {

Result<Unit> InputField::read_into(Vec<model::Field>& fields, const syntax::FieldNode& node, const Core& parent) {
    model::Field& field = fields.emplace_back(node);
    InputField record(field, parent.reads_node);
    // Each step's result lives in a scope of its own, so none is alive across the next.
    {
        Result<Unit> read = record.parse_attributes(node.attrs);
        if (!read.ok()) return read;
    }
    {
        Result<Unit> conflicts = record.check_conflicts(node);
        if (!conflicts.ok()) return conflicts;
    }
    record.inherit(parent);
    model::KeysList earlier(fields);
    earlier.size -= 1;
    return check_keys(earlier, field);
}

Result<Unit> InputField::parse_nested(const syntax::MetaNode& meta) {
    model::Field& f = field_;
    if (is_keyword(meta, "rename")) return detail::set_once(f.attr_name, meta);
    if (is_keyword(meta, "alias")) return add_alias(f.aliases, meta);
    if (is_keyword(meta, "default")) return detail::set_default(f.default_expr, meta);
    if (is_keyword(meta, "with")) return detail::set_once(f.with, meta);
    if (is_keyword(meta, "skip")) return detail::set_once(f.skip, meta);
    if (detail::is_post_transform_keyword(meta)) return detail::set_post_transform(f.post_transform, meta);
    if (is_keyword(meta, "multiple")) return detail::set_once(f.multiple, meta);
    if (is_keyword(meta, "flatten")) return detail::set_flag_span(f.flatten, meta);
    if (is_keyword(meta, "attribute")) return set_attribute(meta);
    return detail::unknown(meta);
}

Result<Unit> InputField::check_conflicts(const syntax::FieldNode& node) const {
    const model::Field& f = field_;
    if (!f.flatten) {
        // A field read from a whole attribute has no keyword for an alias to stand beside.
        if (!f.attribute || f.aliases.empty()) return Unit{};
        return detail::mutually_exclusive("attribute", "alias").with_span(f.attribute->item);
    }
    if (!node.ident) return Error::custom("`flatten` needs a named field").with_span(*f.flatten);
    const struct {
        bool given;
        Str keyword;
    } conflicts[] = {
        {f.attr_name.has_value(), "rename"},
        {!f.aliases.empty(), "alias"},
        {f.default_expr.has_value(), "default"},
        {f.with.has_value(), "with"},
        {f.post_transform.has_value(), f.post_transform ? f.post_transform->transformer.text() : Str()},
        {f.multiple.has_value(), "multiple"},
        {f.attribute.has_value(), "attribute"},
    };
    Failures failures;
    for (const auto& c : conflicts) {
        if (c.given) failures.push(detail::mutually_exclusive("flatten", c.keyword).with_span(*f.flatten));
    }
    return std::move(failures).finish();
}

Result<Unit> InputField::set_attribute(const syntax::MetaNode& meta) {
    if (!reads_node_) return Error::custom("Option `attribute` is not supported by FromMeta").with_span(meta);
    if (field_.attribute) return Error::duplicate_field("attribute").with_span(meta);
    Result<syntax::PathNode> name = from_meta::from_meta<syntax::PathNode>(meta);
    if (!name.ok()) return std::move(name).take_error();
    field_.attribute.emplace(model::WholeAttribute{util::path_to_string(name.value()), meta.span_range()});
    return Unit{};
}

void InputField::inherit(const Core& parent) {
    model::Field& f = field_;
    if (!f.attr_name) {
        f.attr_name = apply_to_field(parent.rename_rule, f.ident.token.text);
        f.raw_keyword = f.ident.token.raw;
    }
    if (!f.default_expr) {
        // An enum's default is a value of the enum, which has no member to take a
        // variant field's value from, so only a struct's default is inherited.
        // A flattened field is read whole from its keys, with its own struct's defaults.
        if (parent.item.default_expr && parent.item.data.is_struct() && !f.flatten) {
            f.default_expr.emplace(model::DefaultExpression::inherit());
        } else if (f.is_skipped()) {
            f.default_expr.emplace(model::DefaultExpression::trait());
        }
    }
}

}  // namespace quorbet::options
