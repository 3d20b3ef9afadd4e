// The error list of a generated parser and its early return.
#pragma once

#include "base/string.hpp"
#include "syntax/token.hpp"

namespace quorbet::codegen {

// `let mut __errors = ::quorbet::export::Vec::new ( ) ;`
struct ErrorDeclaration {};

// Returns the gathered errors as one, with `location` added when given.
struct ErrorCheck {
    const String* location = nullptr;
};

void to_tokens(const ErrorDeclaration& piece, syntax::TokenStream& out);
void to_tokens(const ErrorCheck& piece, syntax::TokenStream& out);

}  // namespace quorbet::codegen
