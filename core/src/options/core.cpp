// The item-level keywords, and the field and variant records appended to the body.
#include "options/core.hpp"

#include "base/abandon.hpp"
#include "options/alias.hpp"
#include "options/input_field.hpp"
#include "options/input_variant.hpp"
#include "options/keyword.hpp"

namespace quorbet::options {

// `item` refers to the caller's container, so each option read lands there directly. The enum test
// relies on that container already having its shape.
Core::Core(model::Container& target, bool node) : item(target), reads_node(node) {
    if (item.data.is_enum()) rename_rule = RenameRule::SnakeCase;
}

Result<Unit> Core::parse_nested(const syntax::MetaNode& meta) {
    if (is_keyword(meta, "default")) return detail::set_default(item.default_expr, meta);
    // The later one wins.
    if (is_keyword(meta, "rename_all")) return set_rename_rule(rename_rule, meta);
    if (detail::is_post_transform_keyword(meta)) return detail::set_post_transform(item.post_transform, meta);
    if (is_keyword(meta, "bound")) {
        // The later one wins.
        Result<Vec<syntax::WherePredicateNode>> predicates =
            from_meta::from_meta<Vec<syntax::WherePredicateNode>>(meta);
        // A list that fails to parse returns before the assignment, so a `bound` read earlier
        // stays in place.
        if (!predicates.ok()) return std::move(predicates).take_error();
        item.bound = std::move(predicates).take_value();
        return Unit{};
    }
    if (is_keyword(meta, "allow_unknown_fields")) {
        if (item.allow_unknown_fields) return Error::duplicate_field("allow_unknown_fields").with_span(meta);
        // Read as a `util::Flag` is, as the unit value of the bare word.
        Result<Unit> word = from_meta::from_meta<Unit>(meta);
        // Set only on success: after a malformed `allow_unknown_fields`, a second one is read
        // afresh and not reported as a duplicate.
        if (word.ok()) item.allow_unknown_fields = util::Flag::present();
        return word;
    }
    return detail::unknown(meta);
}

Result<Unit> Core::parse_field(const syntax::FieldNode& field) {
    ast::Fields<model::Field>* fields = item.data.as_struct();
    if (fields == nullptr) abandon("Core::parse_field should never be called for an enum");
    if (fields->is_unit()) abandon("Core::parse_field should not be called on unit");
    Result<Unit> read = InputField::read_into(fields->fields, field, *this);
    // `read_into` works on the list itself, and the pop relies on its record being last there even
    // on failure. With two fields read and a third failing, the list goes back to two, so later
    // siblings are not checked against a half-read one.
    if (!read.ok()) fields->fields.pop_back();
    return read;
}

Result<Unit> Core::parse_variant(const syntax::VariantNode& variant) {
    Vec<model::Variant>* variants = item.data.as_enum();
    if (variants == nullptr) abandon("Core::parse_variant should never be called for a struct");
    Result<Unit> read = InputVariant::read_into(*variants, variant, *this);
    if (!read.ok()) variants->pop_back();
    return read;
}

Result<Unit> read_item(ParseInput& record, Core& item, const syntax::InputNode& input) {
    // Rejected before the body is read, since a union's container has a unit struct's shape and
    // `parse_field` abandons on that.
    if (input.data.is_union()) return Error::custom(ast::detail::kUnionsUnsupported);
    {
        // Attributes come first because `parse_field` and `parse_variant` hand this reader, with
        // its `rename_rule` and item options, to each member they read.
        Result<Unit> attrs = record.parse_attributes(input.attrs);
        if (!attrs.ok()) return attrs;
    }
    Result<Unit> body = record.parse_body(input);
    // Raw spellings wait for the whole body: a later sibling may have `r#type` as a written alias,
    // which keeps that spelling from an earlier field `r#type`.
    if (body.ok()) item.finish();
    return body;
}

void Core::finish() {
    if (ast::Fields<model::Field>* fields = item.data.as_struct()) {
        add_raw_spellings(model::KeysList(fields->fields));
    } else {
        add_raw_spellings(model::KeysList(*item.data.as_enum()));
    }
}

}  // namespace quorbet::options
