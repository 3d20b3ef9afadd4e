// `TraitImpl`: the generator's view of a whole input, shared by every derive's
// generator as its `base`, with the pieces of the standard parser body.
// Generators never include options: they read views of their own, which the drivers build.
#pragma once

#include "base/vec.hpp"

#include "ast/data.hpp"
#include "codegen/default_expr.hpp"
#include "codegen/field.hpp"
#include "codegen/postfix_transform.hpp"
#include "codegen/variant.hpp"
#include "codegen/variant_data.hpp"
#include "base/maybe.hpp"
#include "syntax/generics.hpp"
#include "syntax/path.hpp"
#include "syntax/token.hpp"
#include "usage/type_params.hpp"

namespace quorbet::codegen {

// Borrows from the item's option record; lives while one impl is emitted.
struct TraitImpl {
    const syntax::IdentNode* ident = nullptr;
    const syntax::GenericsNode* generics = nullptr;
    ast::Data<Variant, Field> data;
    Maybe<DefaultExpression> default_expression;  // `Explicit` or `Trait`
    Maybe<PostfixTransform> post_transform;
    const Vec<syntax::WherePredicateNode>* bound = nullptr;
    bool allow_unknown_fields = false;

    // Empty for an enum.
    [[nodiscard]] syntax::TokenStream local_declarations() const;
    void local_declarations(syntax::TokenStream& out) const;  // appended in place
    [[nodiscard]] syntax::TokenStream immutable_declarations() const;
    [[nodiscard]] syntax::TokenStream declare_errors() const;
    // An enum abandons the expansion: "Core loop on enums isn't supported".
    [[nodiscard]] syntax::TokenStream core_loop() const;
    void core_loop(syntax::TokenStream& out) const;
    // Empty for an enum.
    [[nodiscard]] syntax::TokenStream require_fields() const;
    void require_fields(syntax::TokenStream& out) const;
    [[nodiscard]] syntax::TokenStream check_errors() const;
    // `let __default : Self = ... ;` when the item has a default.
    [[nodiscard]] syntax::TokenStream fallback_decl() const;
    // An enum abandons the expansion.
    [[nodiscard]] syntax::TokenStream initializers() const;
    void initializers(syntax::TokenStream& out) const;
    [[nodiscard]] Maybe<syntax::TokenStream> post_transform_call() const;
    // An enum abandons the expansion.
    [[nodiscard]] FieldsGen make_field_ctx() const;

    // The type parameters that non-skipped fields of non-skipped variants use.
    [[nodiscard]] usage::IdentSet used_type_params() const;
    template <class FieldFilter, class VariantFilter>
    [[nodiscard]] usage::IdentSet type_params_matching(FieldFilter field_filter, VariantFilter variant_filter) const;
    template <class FieldFilter>
    [[nodiscard]] usage::IdentSet type_params_in_fields(const ast::Fields<Field>& fields, FieldFilter field_filter,
                                                        const usage::IdentSet& declared) const;
    [[nodiscard]] usage::IdentSet declared_type_params() const;

    TraitImpl() = default;
    // Moved, never copied or assigned: only the move and the destruction exist,
    // compiled once rather than in every source that moves or drops one.
    TraitImpl(const TraitImpl& other) = delete;
    TraitImpl(TraitImpl&& other) noexcept;
    TraitImpl& operator=(const TraitImpl& other) = delete;
    TraitImpl& operator=(TraitImpl&& other) = delete;
    ~TraitImpl();
};

template <class FieldFilter>
usage::IdentSet TraitImpl::type_params_in_fields(const ast::Fields<Field>& fields, FieldFilter field_filter,
                                                 const usage::IdentSet& declared) const {
    Vec<const Field*> kept;
    for (const Field& f : fields.fields) {
        if (field_filter(f)) kept.push_back(&f);
    }
    return usage::collect_type_params_cloned(kept, usage::Options(usage::Purpose::ImplBounds), declared);
}

template <class FieldFilter, class VariantFilter>
usage::IdentSet TraitImpl::type_params_matching(FieldFilter field_filter, VariantFilter variant_filter) const {
    const usage::IdentSet declared = declared_type_params();
    if (const ast::Fields<Field>* fields = data.as_struct()) {
        return type_params_in_fields(*fields, field_filter, declared);
    }
    usage::IdentSet out;
    for (const Variant& v : *data.as_enum()) {
        if (!variant_filter(v)) continue;
        usage::IdentSet found = type_params_in_fields(v.data, field_filter, declared);
        out.insert(found.begin(), found.end());
    }
    return out;
}

}  // namespace quorbet::codegen
