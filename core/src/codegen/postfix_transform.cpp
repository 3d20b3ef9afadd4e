// Emitting a postfix transform.
#include "codegen/postfix_transform.hpp"

#include "codegen/tokens.hpp"
#include "syntax/ty.hpp"

namespace quorbet::codegen {

// Appends a method call to the expression that `out` already ends with, so the caller must write
// the receiver first.
void postfix_tokens(const model::PostfixTransform& transform, syntax::TokenStream& out) {
    out << "." << transform.transformer.token << "(";
    syntax::to_tokens(transform.function, out);
    out << ")";
}

}  // namespace quorbet::codegen
