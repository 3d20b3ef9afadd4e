// The two match arms of an enum variant.
#include "codegen/variant.hpp"

#include "base/abandon.hpp"
#include "codegen/error.hpp"
#include "codegen/tokens.hpp"
#include "codegen/variant_data.hpp"
#include "syntax/quote.hpp"

namespace quorbet::codegen {
namespace {

using syntax::quote;
using syntax::TokenStream;

// The arm's pattern: the name and its aliases.
void pattern(const model::Variant& v, TokenStream& out) {
    out.append(key_pattern(v.name_in_attr(), model::alias_names(v)));
}

// `Mode :: Fast`
void constructor(const model::Variant& v, const syntax::IdentNode& enum_ident, TokenStream& out) {
    syntax::quote_into(out, {enum_ident.token, "::", v.ident.token});
}

// Written in place, as the rest of an arm.
void struct_arm(const model::Variant& v, const syntax::IdentNode& enum_ident, TokenStream& out) {
    const FieldsGen g(v.data, v.allows_unknown_fields());
    pattern(v, out);
    syntax::quote_into(out, {"=> { if let ::quorbet::syntax::MetaNode::List ( ref __data ) = * __nested {",
                             "let __items = & __data . nested ;"});
    to_tokens(ErrorDeclaration{}, out);
    out.append(g.declarations());
    g.core_loop(out);
    out.append(g.require_fields(quote({". with_span ( __nested )"})));
    to_tokens(ErrorCheck::with_location(v.name_in_attr()), out);
    syntax::quote_into(out, {"::quorbet::export::Ok ("});
    constructor(v, enum_ident, out);
    syntax::quote_into(out, {"{"});
    g.initializers(out);
    syntax::quote_into(out, {"} ) } else {",
                             "::quorbet::export::Err ( ::quorbet::Error::unsupported_format ( \"non-list\" ) )",
                             "} }"});
}

}  // namespace

void to_tokens(const UnitMatchArm& piece, TokenStream& out) {
    const model::Variant& v = piece.variant;
    if (v.is_skipped()) return;
    pattern(v, out);
    if (v.data.is_unit()) {
        syntax::quote_into(out, {"=> ::quorbet::export::Ok ("});
        constructor(v, piece.enum_ident, out);
        syntax::quote_into(out, {") ,"});
    } else {
        syntax::quote_into(out, {"=> ::quorbet::export::Err ( ::quorbet::Error::unsupported_format ( \"literal\" ) ) ,"});
    }
}

void to_tokens(const DataMatchArm& piece, TokenStream& out) {
    const model::Variant& v = piece.variant;
    if (v.is_skipped()) return;
    if (v.data.is_unit()) {
        pattern(v, out);
        syntax::quote_into(out, {"=> ::quorbet::export::Err ( ::quorbet::Error::unsupported_format ( \"list\" ) ) ,"});
    } else if (v.data.is_struct()) {
        struct_arm(v, piece.enum_ident, out);
    } else if (v.data.is_newtype()) {
        pattern(v, out);
        syntax::quote_into(out, {"=> { ::quorbet::export::Ok ("});
        constructor(v, piece.enum_ident, out);
        syntax::quote_into(out, {"( ::quorbet::FromMeta::from_meta ( __nested ) . map_err ( | __e | __e . at (",
                                 syntax::Token::string_literal(v.name_in_attr(), syntax::Span::call_site()),
                                 ") ) ? ) ) }"});
    } else {
        abandon("Match arms aren't supported for tuple variants yet");
    }
}

}  // namespace quorbet::codegen
