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

// The impl a generator writes for a declaration that failed: the same trait, with a
// body that is never run.
using UnreachableImpl = void (*)(const syntax::IdentNode& ident, const syntax::GenericsNode& generics,
                                 TokenStream& out);

// The errors of the declaration and the impl with an unreachable body, so that code
// using the type meets no follow-on error of its own.
void failed(error::Result<error::Unit>&& read, const syntax::InputNode& input, UnreachableImpl unreachable,
            TokenStream& out) {
    out = std::move(read).take_error().write_errors();
    unreachable(input.ident, input.generics, out);
}

// Generators write into the output in place, past the checks of `quote`.
void check_balanced(const TokenStream& out) {
    if (!out.balanced()) invariant_failed("unbalanced generated code");
}

// Each driver below writes the impl, or the declaration's errors beside an impl that
// is never run, in its own body rather than through a template copied per derive.

}  // namespace

TokenStream from_meta(const syntax::InputNode& input) {
    model::Container request(input);
    error::Result<error::Unit> read = options::FromMetaOptions::read(request, input);
    TokenStream out;
    if (!read.ok()) {
        failed(std::move(read), input, &codegen::FromMetaImpl::unreachable_impl, out);
        const syntax::DataStruct* body = input.data.as_struct();
        if (body != nullptr && body->fields.is_named()) {
            codegen::FromMetaImpl::unreachable_flatten_impl(input.ident, input.generics, out);
        }
    } else {
        codegen::FromMetaImpl(request).to_tokens(out);
        check_balanced(out);
    }
    return out;
}
TokenStream from_derive_input(const syntax::InputNode& input) {
    model::FromDeriveInput request(input);
    error::Result<error::Unit> read = options::FdiOptions::read(request, input);
    TokenStream out;
    if (!read.ok()) {
        failed(std::move(read), input, &codegen::FromDeriveInputImpl::unreachable_impl, out);
    } else {
        codegen::FromDeriveInputImpl(request).to_tokens(out);
        check_balanced(out);
    }
    return out;
}
TokenStream from_field(const syntax::InputNode& input) {
    model::FromField request(input);
    error::Result<error::Unit> read = options::FromFieldOptions::read(request, input);
    TokenStream out;
    if (!read.ok()) {
        failed(std::move(read), input, &codegen::FromFieldImpl::unreachable_impl, out);
    } else {
        codegen::FromFieldImpl(request).to_tokens(out);
        check_balanced(out);
    }
    return out;
}
TokenStream from_type_param(const syntax::InputNode& input) {
    model::FromTypeParam request(input);
    error::Result<error::Unit> read = options::FromTypeParamOptions::read(request, input);
    TokenStream out;
    if (!read.ok()) {
        failed(std::move(read), input, &codegen::FromTypeParamImpl::unreachable_impl, out);
    } else {
        codegen::FromTypeParamImpl(request).to_tokens(out);
        check_balanced(out);
    }
    return out;
}
TokenStream from_variant(const syntax::InputNode& input) {
    model::FromVariant request(input);
    error::Result<error::Unit> read = options::FromVariantOptions::read(request, input);
    TokenStream out;
    if (!read.ok()) {
        failed(std::move(read), input, &codegen::FromVariantImpl::unreachable_impl, out);
    } else {
        codegen::FromVariantImpl(request).to_tokens(out);
        check_balanced(out);
    }
    return out;
}
TokenStream from_attributes(const syntax::InputNode& input) {
    model::NodeReader request(input);
    error::Result<error::Unit> read = options::FromAttributesOptions::read(request, input);
    TokenStream out;
    if (!read.ok()) {
        failed(std::move(read), input, &codegen::FromAttributesImpl::unreachable_impl, out);
    } else {
        codegen::FromAttributesImpl(request).to_tokens(out);
        check_balanced(out);
    }
    return out;
}

}  // namespace quorbet::derive
