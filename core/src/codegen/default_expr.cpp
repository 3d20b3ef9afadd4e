// Emitting default expressions and the item-level default's declaration.
#include "codegen/default_expr.hpp"

#include "syntax/quote.hpp"
#include "syntax/ty.hpp"

namespace quorbet::codegen {

void to_tokens(const DefaultExpression& expression, syntax::TokenStream& out) {
    switch (expression.kind) {
        case DefaultExpression::Kind::Inherit:
            out.append(syntax::quote({"__default .", expression.field->token}));
            return;
        case DefaultExpression::Kind::Explicit: {
            syntax::TokenStream path;
            syntax::to_tokens(*expression.path, path);
            out.append(syntax::quote({path, "( )"}));
            return;
        }
        case DefaultExpression::Kind::Trait:
            out.append(syntax::quote_spanned(expression.span, {"::quorbet::export::Default::default ( )"}));
            return;
    }
}

void to_tokens(const DefaultDeclaration& declaration, syntax::TokenStream& out) {
    syntax::TokenStream expression;
    to_tokens(declaration.expression, expression);
    out.append(syntax::quote({"let __default : Self =", expression, ";"}));
}

}  // namespace quorbet::codegen
