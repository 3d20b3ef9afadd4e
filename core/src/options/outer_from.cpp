// The outer keywords and the magic fields `ident` and `attrs`.
#include "options/outer_from.hpp"

#include "string.hpp"
#include "syntax/meta.hpp"

namespace quorbet::options {

Str magic_name(const syntax::FieldNode& field) {
    if (!field.ident || field.ident->raw()) return {};
    return field.ident->text();
}

Result<Unit> take_magic(Maybe<syntax::IdentNode>& slot, const syntax::FieldNode& field) {
    slot = *field.ident;
    for (const syntax::AttributeNode& attr : field.attrs) {
        if (!is_quorbet_attribute(attr)) continue;
        const syntax::MetaResult parsed = syntax::parse_meta_from_attribute(attr);
        const syntax::MetaList* list = parsed.meta ? parsed.meta->as_list() : nullptr;
        if (list == nullptr) continue;
        for (const syntax::NestedNode& item : list->nested.items) {
            const syntax::MetaNode* meta = item.meta();
            if (meta != nullptr && is_keyword(*meta, "flatten")) {
                return Error::custom("`flatten` cannot be used on the magic field `" + String(field.ident->text()) +
                                     "`")
                    .with_span(*meta);
            }
        }
    }
    return Unit{};
}

Result<OuterFrom> OuterFrom::start(const syntax::InputNode& input) {
    Result<Core> core = Core::start(input);
    if (!core.ok()) return std::move(core).take_error();
    return OuterFrom(std::move(core).take_value());
}

Result<Unit> OuterFrom::parse_nested(const syntax::MetaNode& meta) {
    if (is_keyword(meta, "attributes")) {
        Result<util::PathList> list = from_meta::from_meta<util::PathList>(meta);
        if (!list.ok()) return std::move(list).take_error();
        attr_names = std::move(list).take_value();
        return Unit{};
    }
    if (is_keyword(meta, "forward_attrs")) {
        Result<ForwardAttrs> choice = from_meta::from_meta<ForwardAttrs>(meta);
        if (!choice.ok()) return std::move(choice).take_error();
        forward_attrs = std::move(choice).take_value();
        return Unit{};
    }
    if (is_keyword(meta, "from_ident")) {
        // Any form; the value is not read. The item default is written directly,
        // without the duplicate check of `default`.
        container.default_expr = DefaultExpression::trait();
        from_ident = true;
        return Unit{};
    }
    return container.parse_nested(meta);
}

Result<Unit> OuterFrom::parse_field(const syntax::FieldNode& field) {
    const Str name = magic_name(field);
    if (name == "ident") return take_magic(ident, field);
    if (name == "attrs") return take_magic(attrs, field);
    return container.parse_field(field);
}

OuterFrom::OuterFrom(OuterFrom&& other) noexcept = default;
OuterFrom::~OuterFrom() = default;

}  // namespace quorbet::options
