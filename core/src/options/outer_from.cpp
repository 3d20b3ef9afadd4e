// The outer keywords and the magic fields `ident` and `attrs`.
#include "options/outer_from.hpp"

#include "base/string.hpp"
#include "options/forward_attrs.hpp"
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

}  // namespace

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

Result<model::NodeReader> OuterFrom::start(const syntax::InputNode& input) {
    Result<model::Container> item = Core::start(input);
    if (!item.ok()) return std::move(item).take_error();
    return model::NodeReader(std::move(item).take_value());
}

Result<Unit> OuterFrom::parse_nested(const syntax::MetaNode& meta) {
    if (is_keyword(meta, "attributes")) {
        Result<util::PathList> list = from_meta::from_meta<util::PathList>(meta);
        if (!list.ok()) return std::move(list).take_error();
        outer.attr_names = std::move(list).take_value();
        return Unit{};
    }
    if (is_keyword(meta, "forward_attrs")) {
        Result<model::ForwardAttrs> choice = from_meta::from_meta<model::ForwardAttrs>(meta);
        if (!choice.ok()) return std::move(choice).take_error();
        outer.forward_attrs = std::move(choice).take_value();
        return Unit{};
    }
    if (is_keyword(meta, "from_ident")) {
        // Any form; the value is not read. The item default is written directly,
        // without the duplicate check of `default`.
        outer.container.default_expr = model::DefaultExpression::trait();
        outer.from_ident = true;
        return Unit{};
    }
    return container.parse_nested(meta);
}

Result<Unit> OuterFrom::parse_field(const syntax::FieldNode& field) {
    const Str name = magic_name(field);
    if (name == "ident") return take_magic(outer.ident, field);
    if (name == "attrs") return take_magic(outer.attrs, field);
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
    const char* listed = lists(outer.attr_names, name)                          ? "attributes"
                         : forward && !forward->all && lists(forward->paths, name) ? "forward_attrs"
                                                                                   : nullptr;
    if (listed != nullptr) {
        return Error::custom("Attribute `" + name + "` is read whole by this field and also listed in `" + listed +
                             "(...)`")
            .with_span(field.attribute->item);
    }
    const Vec<model::Field>& fields = outer.container.data.as_struct()->fields;
    for (std::size_t i = 0; i + 1 < fields.size(); ++i) {
        const Maybe<model::WholeAttribute>& earlier = fields[i].attribute;
        if (earlier && earlier->name == name) {
            return Error::custom("Attribute `" + name + "` is already read whole by field `" +
                                 fields[i].ident.token.display_text() + "`")
                .with_span(field.attribute->item);
        }
    }
    return Unit{};
}

}  // namespace quorbet::options
