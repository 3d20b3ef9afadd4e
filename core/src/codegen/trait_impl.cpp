// The standard parser body's pieces over a whole input.
#include "codegen/trait_impl.hpp"

#include "base/abandon.hpp"
#include "codegen/error.hpp"
#include "codegen/tokens.hpp"

namespace quorbet::codegen {

using syntax::TokenStream;

TokenStream TraitImpl::local_declarations() const {
    TokenStream out;
    local_declarations(out);
    return out;
}

void TraitImpl::local_declarations(TokenStream& out) const {
    if (const ast::Fields<Field>* fields = data.as_struct()) all_declarations(*fields, false, out);
}

TokenStream TraitImpl::immutable_declarations() const {
    TokenStream out;
    if (const ast::Fields<Field>* fields = data.as_struct()) all_declarations(*fields, true, out);
    return out;
}

TokenStream TraitImpl::declare_errors() const { return tokens_of(ErrorDeclaration{}); }

FieldsGen TraitImpl::make_field_ctx() const {
    const ast::Fields<Field>* fields = data.as_struct();
    if (fields == nullptr) abandon("Core loop on enums isn't supported");
    return FieldsGen(*fields, allow_unknown_fields);
}

TokenStream TraitImpl::core_loop() const { return make_field_ctx().core_loop(); }

void TraitImpl::core_loop(TokenStream& out) const { make_field_ctx().core_loop(out); }

TokenStream TraitImpl::require_fields() const {
    TokenStream out;
    require_fields(out);
    return out;
}

void TraitImpl::require_fields(TokenStream& out) const {
    if (const ast::Fields<Field>* fields = data.as_struct()) all_missing_checks(*fields, {}, out);
}

TokenStream TraitImpl::check_errors() const { return tokens_of(ErrorCheck{}); }

TokenStream TraitImpl::fallback_decl() const {
    return default_expression ? tokens_of(DefaultDeclaration{*default_expression}) : TokenStream();
}

TokenStream TraitImpl::initializers() const { return make_field_ctx().initializers(); }

void TraitImpl::initializers(TokenStream& out) const { make_field_ctx().initializers(out); }

Maybe<TokenStream> TraitImpl::post_transform_call() const {
    if (!post_transform) return nothing;
    return tokens_of(*post_transform);
}

usage::IdentSet TraitImpl::used_type_params() const {
    return type_params_matching([](const Field& f) { return !f.skip; },
                                [](const Variant& v) { return !v.skip; });
}

usage::IdentSet TraitImpl::declared_type_params() const { return usage::declared_type_params(*generics); }

TraitImpl::TraitImpl(TraitImpl&& other) noexcept = default;
TraitImpl::~TraitImpl() = default;

}  // namespace quorbet::codegen
