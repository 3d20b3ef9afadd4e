// Drivers: each builds its derive's option record from the input and emits either
// the impl or every option error as compile errors, never both. Here, and only here,
// a record meets its generator.
#include "derive.hpp"

#include "codegen/from_attributes_impl.hpp"
#include "codegen/from_derive_impl.hpp"
#include "codegen/from_field.hpp"
#include "codegen/from_meta_impl.hpp"
#include "codegen/from_type_param.hpp"
#include "codegen/from_variant_impl.hpp"
#include "error/mod.hpp"
#include "options/from_attributes.hpp"
#include "options/from_derive.hpp"
#include "options/from_field.hpp"
#include "options/from_meta_options.hpp"
#include "options/from_type_param.hpp"
#include "options/from_variant.hpp"

namespace quorbet::derive {
namespace {

using syntax::TokenStream;

// Each record's impl, emitted by the generator built over it.
void emit_impl(const options::FromMetaOptions& record, TokenStream& out) {
    codegen::FromMetaImpl(record.base.as_trait_impl()).to_tokens(out);
}
void emit_impl(const options::FdiOptions& record, TokenStream& out) {
    codegen::FromDeriveInputImpl(record).to_tokens(out);
}
void emit_impl(const options::FromFieldOptions& record, TokenStream& out) {
    codegen::FromFieldImpl(record).to_tokens(out);
}
void emit_impl(const options::FromTypeParamOptions& record, TokenStream& out) {
    codegen::FromTypeParamImpl(record).to_tokens(out);
}
void emit_impl(const options::FromVariantOptions& record, TokenStream& out) {
    codegen::FromVariantImpl(record).to_tokens(out);
}
void emit_impl(const options::FromAttributesOptions& record, TokenStream& out) {
    codegen::FromAttributesImpl(record).to_tokens(out);
}

template <class Record>
TokenStream emit(error::Result<Record> record) {
    if (!record.ok()) return std::move(record).take_error().write_errors();
    TokenStream out;
    emit_impl(record.value(), out);
    return out;
}

}  // namespace

TokenStream from_meta(const syntax::InputNode& input) {
    return emit(options::FromMetaOptions::new_from(input));
}
TokenStream from_derive_input(const syntax::InputNode& input) {
    return emit(options::FdiOptions::new_from(input));
}
TokenStream from_field(const syntax::InputNode& input) { return emit(options::FromFieldOptions::new_from(input)); }
TokenStream from_type_param(const syntax::InputNode& input) {
    return emit(options::FromTypeParamOptions::new_from(input));
}
TokenStream from_variant(const syntax::InputNode& input) {
    return emit(options::FromVariantOptions::new_from(input));
}
TokenStream from_attributes(const syntax::InputNode& input) {
    return emit(options::FromAttributesOptions::new_from(input));
}

}  // namespace quorbet::derive
