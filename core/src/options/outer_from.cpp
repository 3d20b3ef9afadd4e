// The outer keywords, `supports(...)` where the derive reads it, and the magic fields
// of a derive's table.
#include "options/outer_from.hpp"

#include "base/string.hpp"
#include "options/forward_attrs.hpp"
#include "options/shape.hpp"
#include "syntax/meta.hpp"
#include "util/path_to_string.hpp"

namespace quorbet::options {
namespace {

bool lists(const util::PathList& names, const String& name) {
    for (const String& listed : names.to_strings()) {
        if (listed == name) return true;
    }
    return false;
}

// The text of a named field's identifier, empty for a tuple field or a raw identifier.
Str magic_name(const syntax::FieldNode& field) {
    if (!field.ident || field.ident->raw()) return {};
    return field.ident->text();
}

// Takes a magic field into its slot. Its options are not read, but `flatten` there is
// an error at the keyword: the field is filled from the node, not from keys.
Result<Unit> take_magic(Maybe<syntax::IdentNode>& slot, const syntax::FieldNode& field) {
    slot.emplace(*field.ident);
    for (const syntax::AttributeNode& attr : field.attrs) {
        if (!is_quorbet_attribute(attr)) continue;
        const syntax::MetaResult parsed = syntax::parse_meta_from_attribute(attr);
        const syntax::MetaList* list = parsed.meta ? parsed.meta->as_list() : nullptr;
        if (list == nullptr) continue;
        for (const syntax::NestedNode& item : list->nested.items) {
            const syntax::MetaNode* meta = item.meta();
            if (meta != nullptr && is_keyword(*meta, "flatten")) {
                String message("`flatten` cannot be used on the magic field `");
                message += field.ident->text();
                message += "`";
                return Error::custom(message).with_span(*meta);
            }
        }
    }
    return Unit{};
}

}  // namespace

Result<Unit> OuterFrom::parse_nested(const syntax::MetaNode& meta) {
    if (is_keyword(meta, "attributes")) {
        Result<util::PathList> list = from_meta::from_meta<util::PathList>(meta);
        if (!list.ok()) return std::move(list).take_error();
        outer.attr_names = std::move(list).take_value();
        return Unit{};
    }
    if (is_keyword(meta, "forward_attrs")) return set_forward_attrs(outer.forward_attrs, meta);
    if (is_keyword(meta, "from_ident")) {
        // Any form; the value is not read. The item default is written directly,
        // without the duplicate check of `default`.
        outer.container.default_expr.emplace(model::DefaultExpression::trait());
        outer.from_ident = true;
        return Unit{};
    }
    if (input_shape != nullptr && is_keyword(meta, "supports")) return set_input_shape(*input_shape, meta);
    if (fields_shape != nullptr && is_keyword(meta, "supports")) return set_fields_shape(*fields_shape, meta);
    return container.parse_nested(meta);
}

Result<Unit> OuterFrom::parse_field(const syntax::FieldNode& field) {
    if (magic_ == nullptr) return container.parse_field(field);
    const Str name = magic_name(field);
    if (name == "ident") return take_magic(outer.ident, field);
    if (name == "attrs") return take_magic(outer.attrs, field);
    for (const MagicField* magic = magic_; !magic->name.empty(); ++magic) {
        if (name == magic->name) return take_magic(*magic->slot, field);
    }
    Result<Unit> read = container.parse_field(field);
    if (!read.ok()) return read;
    return check_whole_attribute(outer.container.data.as_struct()->fields.back());
}

// The walk matches an attribute's name once: a name read whole is neither parsed
// nor forwarded, nor read whole by a second field.
Result<Unit> OuterFrom::check_whole_attribute(const model::Field& field) const {
    if (!field.attribute) return Unit{};
    const String& name = field.attribute->name;
    const Maybe<model::ForwardAttrs>& forward = outer.forward_attrs;
    const Vec<model::Field>& fields = outer.container.data.as_struct()->fields;
    String message("Attribute `");
    message += name;
    if (lists(outer.attr_names, name)) {
        message += "` is read whole by this field and also listed in `attributes(...)`";
    } else if (forward && !forward->all && lists(forward->paths, name)) {
        message += "` is read whole by this field and also listed in `forward_attrs(...)`";
    } else {
        std::size_t i = 0;
        while (i + 1 < fields.size() && !(fields[i].attribute && fields[i].attribute->name == name)) ++i;
        if (i + 1 >= fields.size()) return Unit{};
        message += "` is already read whole by field `";
        message += fields[i].ident.token.display_text();
        message += "`";
    }
    return Error::custom(message).with_span(field.attribute->item);
}

}  // namespace quorbet::options
