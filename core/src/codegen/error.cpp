// Emitting the error list's declaration and early return.
#include "codegen/error.hpp"

#include "syntax/quote.hpp"

namespace quorbet::codegen {

void to_tokens(const ErrorDeclaration&, syntax::TokenStream& out) {
    out.append(syntax::quote({"let mut __errors = ::quorbet::export::Vec::new ( ) ;"}));
}

void to_tokens(const ErrorCheck& piece, syntax::TokenStream& out) {
    syntax::Quote q;
    q.add("if ! __errors . is_empty ( ) { return ::quorbet::export::Err ( ::quorbet::Error::multiple ( __errors )");
    if (piece.location) q.add(". at (").string(*piece.location).add(")");
    q.add(") ; }");
    out.append(std::move(q).finish());
}

}  // namespace quorbet::codegen
