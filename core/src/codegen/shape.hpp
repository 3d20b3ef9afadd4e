// The checks of `supports(...)`: the functions that refuse a body of a shape the
// parser does not accept.
#pragma once

#include "model/container.hpp"
#include "syntax/token.hpp"

namespace quorbet::codegen {

// `fn __validate_data ( __fields : & FieldsNode ) -> ...`, or the bare check when embedded.
void to_tokens(const model::DataShape& shape, syntax::TokenStream& out);
// `#[allow(unused_variables)] fn __validate_body ( __body : & DataNode ) -> ...`
void to_tokens(const model::Shape& shape, syntax::TokenStream& out);

}  // namespace quorbet::codegen
