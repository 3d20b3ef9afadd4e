// Emitting a postfix transform.
#include "codegen/postfix_transform.hpp"

#include "syntax/quote.hpp"
#include "syntax/ty.hpp"

namespace quorbet::codegen {

void postfix_tokens(const model::PostfixTransform& transform, syntax::TokenStream& out) {
    syntax::TokenStream transformer;
    syntax::to_tokens(transform.transformer, transformer);
    syntax::TokenStream function;
    syntax::to_tokens(transform.function, function);
    out.append(syntax::quote({".", transformer, "(", function, ")"}));
}

syntax::TokenStream postfix_tokens(const model::PostfixTransform& transform) {
    syntax::TokenStream out;
    postfix_tokens(transform, out);
    return out;
}

}  // namespace quorbet::codegen
