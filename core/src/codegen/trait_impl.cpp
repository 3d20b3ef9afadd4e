// The standard parser body's pieces over a whole item.
#include "codegen/trait_impl.hpp"

#include "base/abandon.hpp"
#include "codegen/default_expr.hpp"
#include "codegen/postfix_transform.hpp"
#include "codegen/tokens.hpp"
#include "usage/type_params.hpp"

namespace quorbet::codegen {

using syntax::TokenStream;

// Only a struct has a single field list to loop over. The dereference after the check relies on
// `abandon` not returning. The result keeps a reference to the item's field list, so `item` must
// outlive it.
FieldsGen make_field_ctx(const model::Container& item) {
    const ast::Fields<model::Field>* fields = item.data.as_struct();
    if (fields == nullptr) abandon("Core loop on enums isn't supported");
    return FieldsGen(*fields, item.allow_unknown_fields.is_present());
}

void local_declarations(const model::Container& item, bool force_immutable, TokenStream& out) {
    if (const ast::Fields<model::Field>* fields = item.data.as_struct()) all_declarations(*fields, force_immutable, out);
}

void require_fields(const model::Container& item, TokenStream& out) {
    // No location text is passed here, whereas a struct-like variant's arm passes `. with_span (
    // __nested )` to the same checks.
    if (const ast::Fields<model::Field>* fields = item.data.as_struct()) all_missing_checks(*fields, Str(), out);
}

void fallback_decl(const model::Container& item, TokenStream& out) {
    if (!item.default_expr) return;
    out << "let __default : Self =";
    default_tokens(*item.default_expr, nullptr, out);
    out << ";";
}

void post_transform_call(const model::Container& item, TokenStream& out) {
    if (item.post_transform) postfix_tokens(*item.post_transform, out);
}

namespace {

// Adds to `running` instead of returning a set, so the fields of several variants gather into one
// union.
void add_used(const ast::Fields<model::Field>& fields, const usage::Options& options, const usage::IdentSet& declared,
              usage::IdentRefSet& running) {
    for (const model::Field& f : fields.fields) {
        // A skipped field adds nothing: with `a: T` and a skipped `b: U`, only `T` is gathered.
        if (!f.is_skipped()) usage::union_in_place(running, usage::uses_type_params(f.ty, options, declared));
    }
}

}  // namespace

usage::IdentSet used_type_params(const model::Container& item) {
    const usage::IdentSet declared = usage::declared_type_params(item.generics);
    const usage::Options options(usage::Purpose::ImplBounds);
    usage::IdentRefSet running;
    running.reserve(declared.size());
    if (const ast::Fields<model::Field>* fields = item.data.as_struct()) {
        add_used(*fields, options, declared, running);
    } else {
        // An item that is not a struct is an enum, so `as_enum` is dereferenced unchecked.
        for (const model::Variant& v : *item.data.as_enum()) {
            if (!v.is_skipped()) add_used(v.data, options, declared, running);
        }
    }
    // `running` only refers to identifiers, so the caller gets a set of its own.
    return usage::clone_ident_refs(running);
}

}  // namespace quorbet::codegen
