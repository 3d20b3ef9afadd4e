// The field keywords and what a field inherits from its item.
#include "options/input_field.hpp"

#include "options/core.hpp"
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
    if (parent == nullptr) return record;
    return std::move(record).with_inherited(*parent);
}

Result<Unit> InputField::parse_nested(const syntax::MetaNode& meta) {
    if (is_keyword(meta, "rename")) return detail::set_once(attr_name, meta);
    if (is_keyword(meta, "default")) return detail::set_once(default_expr, meta);
    if (is_keyword(meta, "with")) return detail::set_once(with, meta);
    if (is_keyword(meta, "skip")) return detail::set_once(skip, meta);
    if (detail::is_post_transform_keyword(meta)) return detail::set_post_transform(post_transform, meta);
    if (is_keyword(meta, "multiple")) return detail::set_once(multiple, meta);
    if (is_keyword(meta, "attribute")) return set_attribute(meta);
    return util::unknown_field_path(meta.path()).with_span(meta);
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
    if (!attr_name) attr_name = apply_to_field(parent.rename_rule, ident.token.display_text());
    if (!default_expr) {
        // An enum's default is a value of the enum, which has no member to take a
        // variant field's value from, so only a struct's default is inherited.
        if (parent.default_expr && parent.data.is_struct()) {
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
