// Emitting the error list's declaration and early return.
#include "codegen/error.hpp"

#include "codegen/tokens.hpp"

namespace quorbet::codegen {

void to_tokens(const ErrorDeclaration&, syntax::TokenStream& out) {
    out << "let mut __errors = ::quorbet::export::Vec::new ( ) ;";
}

void to_tokens(const ErrorCheck& piece, syntax::TokenStream& out) {
    out << "if ! __errors . is_empty ( ) { return ::quorbet::export::Err ( ::quorbet::Error::multiple ( __errors )";
    if (piece.location) {
        out << ". at (";
        out << StringLit{*piece.location};
        out << ") ) ; }";
    } else {
        out << ") ; }";
    }
}

}  // namespace quorbet::codegen
