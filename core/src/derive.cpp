// Drivers: each builds its derive's option record from the input and emits either
// the impl or every option error as compile errors, never both.
#include "derive.hpp"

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

template <class Record>
TokenStream emit(error::Result<Record> record) {
    if (!record.ok()) return std::move(record).take_error().write_errors();
    TokenStream out;
    record.value().to_tokens(out);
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
