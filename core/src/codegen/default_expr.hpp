// Default expressions: where a field or an item without a value gets one.
#pragma once

#include "model/field.hpp"
#include "syntax/token.hpp"

namespace quorbet::codegen {

// A field's default (`field` given) or the item's (`field` nullptr): `__default . a`
// for `Inherit`, `path ( )` for `Explicit`, and for `Trait`
// `::quorbet::export::Default::default ( )`, placed at the field's type (where rustc
// reports a type without `Default`), at the call site for the item.
void default_tokens(const model::DefaultExpression& expression, const model::Field* field, syntax::TokenStream& out);

}  // namespace quorbet::codegen
