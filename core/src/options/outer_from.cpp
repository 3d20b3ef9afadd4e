// The outer keywords and the magic fields `ident` and `attrs`.
#include "options/outer_from.hpp"

#include "base/string.hpp"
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

Result<OuterFrom> OuterFrom::start(const syntax::InputNode& input) {
    Result<Core> core = Core::start(input);
    if (!core.ok()) return std::move(core).take_error();
    OuterFrom outer(std::move(core).take_value());
    outer.container.reads_node = true;
    return outer;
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
    Result<Unit> read = container.parse_field(field);
    if (!read.ok()) return read;
    return check_whole_attribute(container.data.as_struct()->fields.back());
}

// The walk matches an attribute's name once: a name read whole is neither parsed
// nor forwarded, nor read whole by a second field.
Result<Unit> OuterFrom::check_whole_attribute(const InputField& field) const {
    if (!field.attribute) return Unit{};
    const String name = util::path_to_string(field.attribute->name);
    const auto conflict = [&](const char* where) {
        return Error::custom("Attribute `" + name + "` is read whole by this field and also listed in `" + where +
                             "(...)`")
            .with_span(field.attribute->item);
    };
    if (lists(attr_names, name)) return conflict("attributes");
    if (forward_attrs && !forward_attrs->all && lists(forward_attrs->paths, name)) return conflict("forward_attrs");
    const Vec<InputField>& fields = container.data.as_struct()->fields;
    for (std::size_t i = 0; i + 1 < fields.size(); ++i) {
        const Maybe<WholeAttribute>& earlier = fields[i].attribute;
        if (earlier && util::path_to_string(earlier->name) == name) {
            return Error::custom("Attribute `" + name + "` is already read whole by field `" +
                                 fields[i].ident.token.display_text() + "`")
                .with_span(field.attribute->item);
        }
    }
    return Unit{};
}

OuterFrom::OuterFrom(OuterFrom&& other) noexcept = default;
OuterFrom::~OuterFrom() = default;

}  // namespace quorbet::options
