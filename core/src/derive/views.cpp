// From the shared option records to the generators' views: what each keyword left in
// the record, as the generated code reads it.
#include "derive/views.hpp"

#include "codegen/default_expr.hpp"
#include "codegen/field.hpp"
#include "codegen/postfix_transform.hpp"
#include "codegen/variant.hpp"
#include "options/core.hpp"
#include "options/input_field.hpp"
#include "options/input_variant.hpp"
#include "options/outer_from.hpp"
#include "util/path_to_string.hpp"

namespace quorbet::derive {
namespace {

// The item's default: `Trait` and `Inherit` both give the trait default.
Maybe<codegen::DefaultExpression> as_codegen_default(const options::Core& core) {
    if (!core.default_expr) return nothing;
    // Only an explicit default carries a path; the remaining kinds fall through to the trait
    // default, since an item has no enclosing value to inherit from.
    if (core.default_expr->kind == options::DefaultExpression::Kind::Explicit) {
        return codegen::DefaultExpression::explicit_path(core.default_expr->path);
    }
    return codegen::DefaultExpression::trait();
}

// A field's default; `Inherit` reads the field's member of the item's default value.
Maybe<codegen::DefaultExpression> as_codegen_default(const options::InputField& field) {
    if (!field.default_expr) return nothing;
    switch (field.default_expr->kind) {
        case options::DefaultExpression::Kind::Inherit: return codegen::DefaultExpression::inherit(field.ident);
        case options::DefaultExpression::Kind::Explicit:
            return codegen::DefaultExpression::explicit_path(field.default_expr->path);
        // Leaves the switch for the return below it, the one case that needs a span.
        case options::DefaultExpression::Kind::Trait: break;
    }
    // The span is placed from the start of the field's type, which ties the generated default call
    // to that type in the source.
    return codegen::DefaultExpression::trait(syntax::Span::placed_at(field.ty.span_range().first));
}

// An unset transform stays unset, so items and fields can both pass their option through without
// checking it first.
Maybe<codegen::PostfixTransform> as_codegen_transform(const Maybe<options::PostfixTransform>& transform) {
    if (!transform) return nothing;
    return codegen::PostfixTransform(transform->transformer, transform->function);
}

// The written aliases, then the raw identifier's spelling of the keyword.
template <class Record>
Vec<String> alias_names(const Vec<Record>& siblings, const Record& record) {
    // The names are extra keys beside `name_in_attr`, which is not added here. With aliases `a`
    // and `b` and a raw spelling `r#type`, the result is `a`, `b`, `r#type`; without a raw
    // spelling it is just `a`, `b`.
    Vec<String> names;
    for (const options::Alias& alias : record.aliases) names.push_back(alias.name);
    if (Maybe<String> raw = options::raw_spelling(siblings, record)) names.push_back(std::move(*raw));
    return names;
}

// `siblings` holds `record` and the fields beside it.
codegen::Field as_codegen_field(const Vec<options::InputField>& siblings, const options::InputField& record) {
    codegen::Field field;
    // A name given in the attribute replaces the identifier: a field `kind` renamed to `type` is
    // read under `type` alone, unless an alias adds `kind` back.
    field.name_in_attr = record.attr_name ? *record.attr_name : record.ident.token.text;
    field.aliases = alias_names(siblings, record);
    // The identifier, the type and the `with` path are pointers into `record`, so the record must
    // stay in place for as long as the view is used. A null `with_path` means that no path was
    // given.
    field.ident = &record.ident;
    field.ty = &record.ty;
    field.default_expression = as_codegen_default(record);
    field.with_path = record.with ? &*record.with : nullptr;
    field.post_transform = as_codegen_transform(record.post_transform);
    // An option that was not written counts as false. `skip` has to be set before `flatten`, which
    // reads it.
    field.skip = record.skip.value_or(false);
    field.multiple = record.multiple.value_or(false);
    // A skipped field is never read, so it gathers no keys either.
    field.flatten = record.flatten.has_value() && !field.skip;
    if (record.attribute) field.attribute = util::path_to_string(record.attribute->name);
    return field;
}

ast::Fields<codegen::Field> as_codegen_fields(const ast::Fields<options::InputField>& records) {
    Vec<codegen::Field> views;
    views.reserve(records.len());
    // Each record is passed along with the whole list, because its aliases depend on the fields
    // beside it. The views keep the order of the records, and the style goes with them, so a unit,
    // tuple or named list keeps its shape.
    for (const options::InputField& record : records.fields) views.push_back(as_codegen_field(records.fields, record));
    return ast::Fields<codegen::Field>(records.style, std::move(views));
}

// Borrows from `record` and `enum_ident`; `siblings` holds `record` and the variants
// beside it.
codegen::Variant as_codegen_variant(const Vec<options::InputVariant>& siblings, const options::InputVariant& record,
                                    const syntax::IdentNode& enum_ident) {
    codegen::Variant variant;
    // The same rule as for a field: the written name wins over the identifier.
    variant.name_in_attr = record.attr_name ? *record.attr_name : record.ident.token.text;
    variant.aliases = alias_names(siblings, record);
    variant.variant_ident = &record.ident;
    // Each variant points at the enum's identifier, because its constructor is written as a path
    // through the enum. The pointer refers to the caller's node, not to a copy.
    variant.ty_ident = &enum_ident;
    variant.data = as_codegen_fields(record.data);
    variant.skip = record.skip.value_or(false);
    // The variant's own setting; the item's setting is not consulted here, so leaving it out on
    // the variant means false even when the enum allows unknown fields.
    variant.allow_unknown_fields = record.allow_unknown_fields.value_or(false);
    return variant;
}

}  // namespace

// The view points into `core` for the identifiers, generics, types and bound, so `core` must
// neither move nor be destroyed before the generator has finished with it.
codegen::TraitImpl as_trait_impl(const options::Core& core) {
    codegen::TraitImpl out;
    out.ident = &core.ident;
    out.generics = &core.generics;
    if (const ast::Fields<options::InputField>* fields = core.data.as_struct()) {
        out.data = ast::Data<codegen::Variant, codegen::Field>::make_struct(as_codegen_fields(*fields));
    } else {
        Vec<codegen::Variant> views;
        views.reserve(core.data.as_enum()->size());
        for (const options::InputVariant& variant : *core.data.as_enum()) {
            // The item's own identifier serves as the type name of all its variants.
            views.push_back(as_codegen_variant(*core.data.as_enum(), variant, core.ident));
        }
        out.data = ast::Data<codegen::Variant, codegen::Field>::make_enum(std::move(views));
    }
    out.default_expression = as_codegen_default(core);
    out.post_transform = as_codegen_transform(core.post_transform);
    // Null when no bound was written, which keeps that case apart from a bound that is present.
    out.bound = core.bound ? &*core.bound : nullptr;
    out.allow_unknown_fields = core.allow_unknown_fields.is_present();
    return out;
}

codegen::OuterFromView as_outer_from_view(const options::OuterFrom& outer) {
    // The shared part is built first by `as_trait_impl`, from the container inside `outer`; the
    // lines below add what belongs to the outer options.
    codegen::OuterFromView view(as_trait_impl(outer.container), outer.attr_names);
    // Left empty when the option is missing, which differs from an option present with an empty
    // path list.
    if (outer.forward_attrs) view.forward_attrs.emplace(outer.forward_attrs->all, outer.forward_attrs->paths);
    view.from_ident = outer.from_ident;
    // `present` returns a pointer into `outer`, or null when the receiving struct lacks the field.
    view.ident = present(outer.ident);
    view.attrs = present(outer.attrs);
    return view;
}

}  // namespace quorbet::derive
