// Drivers. Until the option records exist, each driver only starts from the item,
// which rejects a union, and emits nothing for any other input.
#include "derive.hpp"

#include "error/mod.hpp"

namespace quorbet::derive {
namespace {

using error::Error;
using syntax::TokenStream;

// The shared first stage of every option record: the item's kind must have a body
// model. Its errors come back as compile errors.
TokenStream start(const syntax::InputNode& input) {
    if (input.data.is_union()) {
        return Error::custom("Unions are not supported").write_errors();
    }
    return TokenStream();
}

}  // namespace

TokenStream from_meta(const syntax::InputNode& input) { return start(input); }
TokenStream from_derive_input(const syntax::InputNode& input) { return start(input); }
TokenStream from_field(const syntax::InputNode& input) { return start(input); }
TokenStream from_type_param(const syntax::InputNode& input) { return start(input); }
TokenStream from_variant(const syntax::InputNode& input) { return start(input); }
TokenStream from_attributes(const syntax::InputNode& input) { return start(input); }

}  // namespace quorbet::derive
