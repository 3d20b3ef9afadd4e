// The option-parsing framework: attribute selection, the list walk, the body walk.
#include "options/mod.hpp"

#include "base/abandon.hpp"
#include "base/string.hpp"

namespace quorbet::options {

bool is_quorbet_attribute(const syntax::AttributeNode& attr) {
    return attr.path.is_ident("quorbet");
}

void Failures::add(Result<Unit> result) {
    if (!result.ok()) errors_.push_back(std::move(result).take_error());
}

void Failures::push(Error error) { errors_.push_back(std::move(error)); }

// Moves the gathered errors out, so it is called once, on an expiring object, when the walk is
// over.
Result<Unit> Failures::finish() && {
    if (errors_.empty()) return Unit{};
    return Error::multiple(std::move(errors_));
}

Result<Unit> ParseAttribute::parse_attributes(const Vec<syntax::AttributeNode>& attrs) {
    Failures failures;
    for (const syntax::AttributeNode& attr : attrs) {
        // `parse_attr` has already folded one attribute's failures into one error: two attributes
        // with two and one bad keywords add two entries here, not three.
        if (is_quorbet_attribute(attr)) failures.add(parse_attr(attr, *this));
    }
    return std::move(failures).finish();
}

Result<Unit> parse_attr(const syntax::AttributeNode& attr, ParseAttribute& record) {
    syntax::MetaResult parsed = syntax::parse_meta_from_attribute(attr);
    // `abandon` has to end the expansion here, since the next statement dereferences
    // `parsed.meta`.
    if (!parsed.meta) abandon("Unable to parse " + attr.debug_string());
    const syntax::MetaList* list = parsed.meta->as_list();
    if (list == nullptr) abandon("Wasn't able to parse: `" + parsed.meta->debug_string() + "`");

    Failures failures;
    for (const syntax::NestedNode& item : list->nested.items) {
        const syntax::MetaNode* meta = item.meta();
        if (meta == nullptr) abandon("Wasn't able to parse: `" + item.debug_string() + "`");
        // A refused keyword does not stop the walk, so in `quorbet(bad, skip)` the `skip` is still
        // applied after `bad` fails.
        failures.add(record.parse_nested(*meta));
    }
    return std::move(failures).finish();
}

// Serves records that do not override it. `parse_body` calls it per variant, so an enum with three
// variants gives three errors and an empty one none.
Result<Unit> ParseInput::parse_variant(const syntax::VariantNode& variant) {
    return Error::unsupported_format("enum variant").with_span(variant);
}

Result<Unit> ParseInput::parse_body(const syntax::InputNode& input) {
    Failures failures;
    if (const syntax::DataStruct* body = input.data.as_struct()) {
        for (const syntax::FieldNode& field : body->fields.fields()) failures.add(parse_field(field));
    } else if (const syntax::DataEnum* body = input.data.as_enum()) {
        for (const syntax::VariantNode& variant : body->variants.items) failures.add(parse_variant(variant));
    } else {
        // An input that is neither a struct nor an enum must be turned away before this walk.
        abandon("internal error: entered unreachable code");
    }
    return std::move(failures).finish();
}

}  // namespace quorbet::options
