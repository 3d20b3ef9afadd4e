// Drivers: each builds its derive's option record from the input and emits either
// the impl or every option error as compile errors beside an impl that is never run. Here and in
// derive/views, and nowhere else, a record meets its generator.
#include "derive.hpp"

#include "base/invariant.hpp"
#include "codegen/from_attributes_impl.hpp"
#include "codegen/from_derive_impl.hpp"
#include "codegen/from_field.hpp"
#include "codegen/from_meta_impl.hpp"
#include "codegen/from_type_param.hpp"
#include "codegen/from_variant_impl.hpp"
#include "derive/views.hpp"
#include "error/mod.hpp"
#include "options/from_attributes.hpp"
#include "options/from_derive.hpp"
#include "options/from_field.hpp"
#include "options/from_meta_options.hpp"
#include "options/from_type_param.hpp"
#include "options/from_variant.hpp"
#include "options/shape.hpp"
#include "syntax/token.hpp"

namespace quorbet::derive {
namespace {

using syntax::TokenStream;

// The check functions of `supports(...)`, which the options layer emits.
template <class Shape>
TokenStream shape_tokens(const Shape& shape) {
    TokenStream out;
    options::to_tokens(shape, out);
    return out;
}

// Each record's impl: its generator built over the generator's view of it.
void emit_impl(const options::FromMetaOptions& record, TokenStream& out) {
    codegen::FromMetaImpl(as_trait_impl(record.base)).to_tokens(out);
}

void emit_impl(const options::FdiOptions& record, TokenStream& out) {
    codegen::FdiView view(as_outer_from_view(record.base));
    view.vis = present(record.vis);
    view.generics = present(record.generics);
    view.data = present(record.data);
    if (record.supports) view.supports = shape_tokens(*record.supports);
    codegen::FromDeriveInputImpl(std::move(view)).to_tokens(out);
}

void emit_impl(const options::FromFieldOptions& record, TokenStream& out) {
    codegen::FromFieldView view(as_outer_from_view(record.base));
    view.vis = present(record.vis);
    view.ty = present(record.ty);
    codegen::FromFieldImpl(std::move(view)).to_tokens(out);
}

void emit_impl(const options::FromTypeParamOptions& record, TokenStream& out) {
    codegen::FromTypeParamView view(as_outer_from_view(record.base));
    view.bounds = present(record.bounds);
    view.default_type = present(record.default_type);
    codegen::FromTypeParamImpl(std::move(view)).to_tokens(out);
}

void emit_impl(const options::FromVariantOptions& record, TokenStream& out) {
    codegen::FromVariantView view(as_outer_from_view(record.base));
    view.fields = present(record.fields);
    view.discriminant = present(record.discriminant);
    if (record.supports) view.supports = shape_tokens(*record.supports);
    codegen::FromVariantImpl(std::move(view)).to_tokens(out);
}

// Only the item and `attributes(...)`: the rest of the outer options has no effect here.
void emit_impl(const options::FromAttributesOptions& record, TokenStream& out) {
    codegen::FromAttributesImpl(as_trait_impl(record.base.container), record.base.attr_names).to_tokens(out);
}

// The impl, or the errors of the declaration and an impl with an unreachable body, so
// that code using the type meets no follow-on error of its own.
template <class Generator, class Record>
TokenStream emit(error::Result<Record> record, const syntax::InputNode& input) {
    if (!record.ok()) {
        TokenStream out = std::move(record).take_error().write_errors();
        Generator::unreachable_impl(input.ident, input.generics, out);
        return out;
    }
    TokenStream out;
    emit_impl(record.value(), out);
    // Generators write into the output in place, past the checks of `quote`.
    if (!out.balanced()) invariant_failed("unbalanced generated code");
    return out;
}

}  // namespace

TokenStream from_meta(const syntax::InputNode& input) {
    error::Result<options::FromMetaOptions> record = options::FromMetaOptions::new_from(input);
    const bool failed = !record.ok();
    TokenStream out = emit<codegen::FromMetaImpl>(std::move(record), input);
    const syntax::DataStruct* body = input.data.as_struct();
    if (failed && body != nullptr && body->fields.is_named()) {
        codegen::FromMetaImpl::unreachable_flatten_impl(input.ident, input.generics, out);
    }
    return out;
}
TokenStream from_derive_input(const syntax::InputNode& input) {
    return emit<codegen::FromDeriveInputImpl>(options::FdiOptions::new_from(input), input);
}
TokenStream from_field(const syntax::InputNode& input) {
    return emit<codegen::FromFieldImpl>(options::FromFieldOptions::new_from(input), input);
}
TokenStream from_type_param(const syntax::InputNode& input) {
    return emit<codegen::FromTypeParamImpl>(options::FromTypeParamOptions::new_from(input), input);
}
TokenStream from_variant(const syntax::InputNode& input) {
    return emit<codegen::FromVariantImpl>(options::FromVariantOptions::new_from(input), input);
}
TokenStream from_attributes(const syntax::InputNode& input) {
    return emit<codegen::FromAttributesImpl>(options::FromAttributesOptions::new_from(input), input);
}

}  // namespace quorbet::derive
