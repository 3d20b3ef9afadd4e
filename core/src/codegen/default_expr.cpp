// Emitting default expressions and the item-level default's declaration.
#include "codegen/default_expr.hpp"

#include "codegen/tokens.hpp"
#include "syntax/ty.hpp"

namespace quorbet::codegen {

void default_tokens(const model::DefaultExpression& expression, const model::Field* field, syntax::TokenStream& out) {
    using Kind = model::DefaultExpression::Kind;
    if (expression.kind == Kind::Inherit && field != nullptr) {
        out << "__default ." << field->ident.token;
        return;
    }
    if (expression.kind == Kind::Explicit) {
        syntax::to_tokens(expression.path, out);
        out << "( )";
        return;
    }
    // The item's default is the trait's for `Inherit` too.
    const syntax::Span at =
        field != nullptr ? syntax::Span::placed_at(field->ty.span_range().first) : syntax::Span::call_site();
    spanned(out, at, "::quorbet::export::Default::default ( )");
}

}  // namespace quorbet::codegen
