// Drivers. `FromMeta` reads every option of the item, its fields and its variants
// and emits its impl;
// the other derives only start their record, which rejects a union, until their own
// option records exist. Option errors come back as compile errors.
#include "derive.hpp"

#include "error/mod.hpp"
#include "options/core.hpp"
#include "options/from_meta_options.hpp"

namespace quorbet::derive {
namespace {

using syntax::TokenStream;

TokenStream start(const syntax::InputNode& input) {
    error::Result<options::Core> core = options::Core::start(input);
    if (!core.ok()) return std::move(core).take_error().write_errors();
    return TokenStream();
}

}  // namespace

TokenStream from_meta(const syntax::InputNode& input) {
    error::Result<options::FromMetaOptions> record = options::FromMetaOptions::new_from(input);
    if (!record.ok()) return std::move(record).take_error().write_errors();
    TokenStream out;
    record.value().to_tokens(out);
    return out;
}

TokenStream from_derive_input(const syntax::InputNode& input) { return start(input); }
TokenStream from_field(const syntax::InputNode& input) { return start(input); }
TokenStream from_type_param(const syntax::InputNode& input) { return start(input); }
TokenStream from_variant(const syntax::InputNode& input) { return start(input); }
TokenStream from_attributes(const syntax::InputNode& input) { return start(input); }

}  // namespace quorbet::derive
