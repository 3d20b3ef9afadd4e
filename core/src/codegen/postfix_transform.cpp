// Emitting a postfix transform.
#include "codegen/postfix_transform.hpp"

#include "syntax/quote.hpp"
#include "syntax/ty.hpp"

namespace quorbet::codegen {

void postfix_tokens(const model::PostfixTransform& transform, syntax::TokenStream& out) {
    syntax::quote_into(out, {".", transform.transformer.token, "("});
    syntax::to_tokens(transform.function, out);
    syntax::quote_into(out, {")"});
}

}  // namespace quorbet::codegen
