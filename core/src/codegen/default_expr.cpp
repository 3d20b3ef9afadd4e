// Emitting default expressions and the item-level default's declaration.
#include "codegen/default_expr.hpp"

#include "syntax/quote.hpp"
#include "syntax/ty.hpp"

namespace quorbet::codegen {

void default_tokens(const model::DefaultExpression& expression, const model::Field* field, syntax::TokenStream& out) {
    using Kind = model::DefaultExpression::Kind;
    if (expression.kind == Kind::Inherit && field != nullptr) {
        out.append(syntax::quote({"__default .", field->ident.token}));
        return;
    }
    if (expression.kind == Kind::Explicit) {
        syntax::TokenStream path;
        syntax::to_tokens(expression.path, path);
        out.append(syntax::quote({path, "( )"}));
        return;
    }
    // The item's default is the trait's for `Inherit` too.
    const syntax::Span at =
        field != nullptr ? syntax::Span::placed_at(field->ty.span_range().first) : syntax::Span::call_site();
    out.append(syntax::quote_spanned(at, {"::quorbet::export::Default::default ( )"}));
}

syntax::TokenStream default_tokens(const model::DefaultExpression& expression, const model::Field* field) {
    syntax::TokenStream out;
    default_tokens(expression, field, out);
    return out;
}

syntax::TokenStream default_declaration(const model::DefaultExpression& expression) {
    return syntax::quote({"let __default : Self =", default_tokens(expression, nullptr), ";"});
}

}  // namespace quorbet::codegen
