// Emitting the error list's declaration and early return.
#include "codegen/error.hpp"

#include "codegen/tokens.hpp"
#include "syntax/quote.hpp"

namespace quorbet::codegen {

void to_tokens(const ErrorDeclaration&, syntax::TokenStream& out) {
    syntax::quote_into(out, {"let mut __errors = ::quorbet::export::Vec::new ( ) ;"});
}

void to_tokens(const ErrorCheck& piece, syntax::TokenStream& out) {
    syntax::quote_into(
        out, {"if ! __errors . is_empty ( ) { return ::quorbet::export::Err ( ::quorbet::Error::multiple ( __errors )"});
    if (piece.location) {
        syntax::quote_into(out, {". at ("});
        string_literal(*piece.location, out);
        syntax::quote_into(out, {") ) ; }"});
    } else {
        syntax::quote_into(out, {") ; }"});
    }
}

}  // namespace quorbet::codegen
