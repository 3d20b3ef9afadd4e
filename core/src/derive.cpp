// Drivers: each reads its derive's request from the input with the option records,
// then emits either the generator's impl or every option error as compile errors
// beside an impl that is never run. Here, and nowhere else, records meet generators.
#include "derive.hpp"

#include "base/invariant.hpp"
#include "codegen/from_attributes_impl.hpp"
#include "codegen/from_derive_impl.hpp"
#include "codegen/from_field.hpp"
#include "codegen/from_meta_impl.hpp"
#include "codegen/from_type_param.hpp"
#include "codegen/from_variant_impl.hpp"
#include "error/mod.hpp"
#include "model/container.hpp"
#include "options/from_attributes.hpp"
#include "options/from_derive.hpp"
#include "options/from_field.hpp"
#include "options/from_meta_options.hpp"
#include "options/from_type_param.hpp"
#include "options/from_variant.hpp"
#include "syntax/token.hpp"

namespace quorbet::derive {
namespace {

using syntax::TokenStream;

// The impl, or the errors of the declaration and an impl with an unreachable body, so
// that code using the type meets no follow-on error of its own.
template <class Generator, class Request>
TokenStream emit(error::Result<Request> record, const syntax::InputNode& input) {
    if (!record.ok()) {
        TokenStream out = std::move(record).take_error().write_errors();
        Generator::unreachable_impl(input.ident, input.generics, out);
        return out;
    }
    TokenStream out;
    Generator(record.value()).to_tokens(out);
    // Generators write into the output in place, past the checks of `quote`.
    if (!out.balanced()) invariant_failed("unbalanced generated code");
    return out;
}

}  // namespace

TokenStream from_meta(const syntax::InputNode& input) {
    error::Result<model::Container> record = options::FromMetaOptions::new_from(input);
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
