// The six derive drivers: each reads its derive's request from the parsed input with
// the option records, then emits either the generator's impl or the gathered errors,
// never both. The drivers (derive.cpp) are the one place that includes both options
// and codegen.
#pragma once

#include "syntax/derive_input.hpp"
#include "syntax/token.hpp"

namespace quorbet::derive {

[[nodiscard]] syntax::TokenStream from_meta(const syntax::InputNode& input);
[[nodiscard]] syntax::TokenStream from_derive_input(const syntax::InputNode& input);
[[nodiscard]] syntax::TokenStream from_field(const syntax::InputNode& input);
[[nodiscard]] syntax::TokenStream from_type_param(const syntax::InputNode& input);
[[nodiscard]] syntax::TokenStream from_variant(const syntax::InputNode& input);
[[nodiscard]] syntax::TokenStream from_attributes(const syntax::InputNode& input);

}  // namespace quorbet::derive
