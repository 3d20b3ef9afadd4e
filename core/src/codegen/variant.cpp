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

TokenStream name_lit(const model::Variant& v) { return string_literal(v.name_in_attr()); }

// The arm's pattern: the name and its aliases.
TokenStream pattern(const model::Variant& v) { return key_pattern(v.name_in_attr(), model::alias_names(v)); }

// `Mode :: Fast`
TokenStream constructor(const model::Variant& v, const syntax::IdentNode& enum_ident) {
    return quote({enum_ident.token, "::", v.ident.token});
}

TokenStream struct_arm(const model::Variant& v, const syntax::IdentNode& enum_ident) {
    const FieldsGen g(v.data, v.allows_unknown_fields());
    return quote({pattern(v), "=> {",
                  "if let ::quorbet::syntax::MetaNode::List ( ref __data ) = * __nested {",
                  "let __items = & __data . nested ;", tokens_of(ErrorDeclaration{}), g.declarations(),
                  g.core_loop(), g.require_fields(quote({". with_span ( __nested )"})),
                  tokens_of(ErrorCheck::with_location(v.name_in_attr())),
                  "::quorbet::export::Ok (", constructor(v, enum_ident), "{", g.initializers(), "} )",
                  "} else {", "::quorbet::export::Err ( ::quorbet::Error::unsupported_format ( \"non-list\" ) )",
                  "} }"});
}

}  // namespace

void to_tokens(const UnitMatchArm& piece, TokenStream& out) {
    const model::Variant& v = piece.variant;
    if (v.is_skipped()) return;
    if (v.data.is_unit()) {
        out.append(quote({pattern(v), "=> ::quorbet::export::Ok (", constructor(v, piece.enum_ident), ") ,"}));
    } else {
        out.append(quote({pattern(v),
                          "=> ::quorbet::export::Err ( ::quorbet::Error::unsupported_format ( \"literal\" ) ) ,"}));
    }
}

void to_tokens(const DataMatchArm& piece, TokenStream& out) {
    const model::Variant& v = piece.variant;
    if (v.is_skipped()) return;
    const TokenStream name = name_lit(v);
    if (v.data.is_unit()) {
        out.append(quote({pattern(v), "=> ::quorbet::export::Err ( ::quorbet::Error::unsupported_format ( \"list\" ) ) ,"}));
    } else if (v.data.is_struct()) {
        out.append(struct_arm(v, piece.enum_ident));
    } else if (v.data.is_newtype()) {
        out.append(quote({pattern(v), "=> {", "::quorbet::export::Ok (", constructor(v, piece.enum_ident),
                          "( ::quorbet::FromMeta::from_meta ( __nested ) . map_err ( | __e | __e . at (", name,
                          ") ) ? ) )", "}"}));
    } else {
        abandon("Match arms aren't supported for tuple variants yet");
    }
}

}  // namespace quorbet::codegen
