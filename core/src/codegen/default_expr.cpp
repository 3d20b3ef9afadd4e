// Emitting default expressions and the item-level default's declaration.
#include "codegen/default_expr.hpp"

#include "syntax/quote.hpp"
#include "syntax/ty.hpp"

namespace quorbet::codegen {

void default_tokens(const model::DefaultExpression& expression, const model::Field* field, syntax::TokenStream& out) {
    using Kind = model::DefaultExpression::Kind;
    if (expression.kind == Kind::Inherit && field != nullptr) {
        syntax::quote_into(out, {"__default .", field->ident.token});
        return;
    }
    if (expression.kind == Kind::Explicit) {
        syntax::to_tokens(expression.path, out);
        syntax::quote_into(out, {"( )"});
        return;
    }
    // The item's default is the trait's for `Inherit` too.
    const syntax::Span at =
        field != nullptr ? syntax::Span::placed_at(field->ty.span_range().first) : syntax::Span::call_site();
    syntax::quote_spanned_into(out, at, {"::quorbet::export::Default::default ( )"});
}

void default_declaration(const model::DefaultExpression& expression, syntax::TokenStream& out) {
    syntax::quote_into(out, {"let __default : Self ="});
    default_tokens(expression, nullptr, out);
    syntax::quote_into(out, {";"});
}

}  // namespace quorbet::codegen
