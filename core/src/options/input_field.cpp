// The field keywords and what a field inherits from its item.
#include "options/input_field.hpp"

#include "options/core.hpp"
#include "error/accumulator.hpp"
#include "options/keyword.hpp"

namespace quorbet::options {

InputField::InputField(syntax::IdentNode id, syntax::TypeNode type)
    : ident(std::move(id)), ty(std::move(type)) {}

Result<InputField> InputField::from_field(const syntax::FieldNode& field, const Core* parent) {
    syntax::IdentNode id =
        field.ident ? *field.ident : syntax::IdentNode{syntax::Token::ident("__unnamed", syntax::Span::call_site())};
    InputField record(std::move(id), field.ty);
    record.reads_node = parent != nullptr && parent->reads_node;
    Result<Unit> own = record.parse_attributes(field.attrs);
    if (!own.ok()) return std::move(own).take_error();
    Result<Unit> flatten = record.check_flatten(field);
    if (!flatten.ok()) return std::move(flatten).take_error();
    Result<Unit> attribute = record.check_attribute();
    if (!attribute.ok()) return std::move(attribute).take_error();
    if (parent == nullptr) return record;
    return std::move(record).with_inherited(*parent);
}

Result<Unit> InputField::parse_nested(const syntax::MetaNode& meta) {
    if (is_keyword(meta, "rename")) return detail::set_once(attr_name, meta);
    if (is_keyword(meta, "alias")) return add_alias(aliases, meta);
    if (is_keyword(meta, "default")) return detail::set_once(default_expr, meta);
    if (is_keyword(meta, "with")) return detail::set_once(with, meta);
    if (is_keyword(meta, "skip")) return detail::set_once(skip, meta);
    if (detail::is_post_transform_keyword(meta)) return detail::set_post_transform(post_transform, meta);
    if (is_keyword(meta, "multiple")) return detail::set_once(multiple, meta);
    if (is_keyword(meta, "flatten")) return detail::set_flag_span(flatten, meta);
    if (is_keyword(meta, "attribute")) return set_attribute(meta);
    return util::unknown_field_path(meta.path()).with_span(meta);
}

Result<Unit> InputField::check_flatten(const syntax::FieldNode& field) const {
    if (!flatten) return Unit{};
    if (!field.ident) return Error::custom("`flatten` needs a named field").with_span(*flatten);
    return error::accumulate([&](error::Accumulator& errors) {
        const struct {
            bool given;
            Str keyword;
        } conflicts[] = {
            {attr_name.has_value(), "rename"},
            {!aliases.empty(), "alias"},
            {default_expr.has_value(), "default"},
            {with.has_value(), "with"},
            {post_transform.has_value(), post_transform ? post_transform->transformer.text() : Str()},
            {multiple.has_value(), "multiple"},
            {attribute.has_value(), "attribute"},
        };
        for (const auto& c : conflicts) {
            if (c.given) errors.push(detail::mutually_exclusive("flatten", c.keyword).with_span(*flatten));
        }
        return Unit{};
    });
}

// A field read from a whole attribute has no keyword for an alias to stand beside.
Result<Unit> InputField::check_attribute() const {
    if (!attribute || aliases.empty() || flatten) return Unit{};
    return detail::mutually_exclusive("attribute", "alias").with_span(attribute->item);
}

Result<Unit> InputField::set_attribute(const syntax::MetaNode& meta) {
    if (!reads_node) return Error::custom("Option `attribute` is not supported by FromMeta").with_span(meta);
    if (attribute) return Error::duplicate_field("attribute").with_span(meta);
    Result<syntax::PathNode> name = from_meta::from_meta<syntax::PathNode>(meta);
    if (!name.ok()) return std::move(name).take_error();
    attribute = WholeAttribute{std::move(name).take_value(), meta.span_range()};
    return Unit{};
}

InputField InputField::with_inherited(const Core& parent) && {
    if (!attr_name) {
        attr_name = apply_to_field(parent.rename_rule, ident.token.text);
        raw_keyword = ident.token.raw;
    }
    if (!default_expr) {
        // An enum's default is a value of the enum, which has no member to take a
        // variant field's value from, so only a struct's default is inherited.
        // A flattened field is read whole from its keys, with its own struct's defaults.
        if (parent.default_expr && parent.data.is_struct() && !flatten) {
            default_expr = DefaultExpression::inherit();
        } else if (skip.value_or(false)) {
            default_expr = DefaultExpression::trait();
        }
    }
    return std::move(*this);
}

InputField::InputField(InputField&& other) noexcept = default;
InputField::~InputField() = default;

}  // namespace quorbet::options
