// The two match arms of an enum variant.
#include "codegen/variant.hpp"

#include "base/abandon.hpp"
#include "codegen/error.hpp"
#include "codegen/tokens.hpp"
#include "codegen/variant_data.hpp"

namespace quorbet::codegen {
namespace {

using syntax::TokenStream;

// Written in place, as the rest of an arm. The constructor is `Mode :: Fast`.
void struct_arm(const model::Variant& v, const syntax::IdentNode& enum_ident, TokenStream& out) {
    // `g` and the free functions below work on the same field list. The order of the pieces
    // matters in the generated code: `__errors` and the field variables are declared before the
    // loop that fills them, and the error check comes before the initializers that build the
    // value.
    const FieldsGen g(v.data, v.allows_unknown_fields());
    key_pattern(v, out);
    out << "=> { if let ::quorbet::syntax::MetaNode::List ( ref __data ) = * __nested { "
           "let __items = & __data . nested ;";
    to_tokens(ErrorDeclaration{}, out);
    all_declarations(v.data, false, out);
    g.core_loop(out);
    all_missing_checks(v.data, ". with_span ( __nested )"_s, out);
    to_tokens(ErrorCheck{&v.name_in_attr()}, out);
    out << "::quorbet::export::Ok (" << enum_ident.token << "::" << v.ident.token << "{";
    g.initializers(out);
    // Closes the constructor, the `Ok` call and the `if let`; the `else` answers an item that is
    // not a list, and the last brace ends the arm.
    out << "} ) } else { "
           "::quorbet::export::Err ( ::quorbet::Error::unsupported_format ( \"non-list\" ) ) } }";
}

}  // namespace

void to_tokens(const UnitMatchArm& piece, TokenStream& out) {
    const model::Variant& v = piece.variant;
    if (v.is_skipped()) return;
    key_pattern(v, out);
    if (v.data.is_unit()) {
        out << "=> ::quorbet::export::Ok (" << piece.enum_ident.token << "::" << v.ident.token << ") ,";
    } else {
        // The key does name a variant, but a bare string cannot carry its data, so the error is
        // about the form.
        out << "=> ::quorbet::export::Err ( ::quorbet::Error::unsupported_format ( \"literal\" ) ) ,";
    }
}

void to_tokens(const DataMatchArm& piece, TokenStream& out) {
    const model::Variant& v = piece.variant;
    if (v.is_skipped()) return;
    // The mirror of the string match: here a unit variant is the one in the wrong form.
    if (v.data.is_unit()) {
        key_pattern(v, out);
        out << "=> ::quorbet::export::Err ( ::quorbet::Error::unsupported_format ( \"list\" ) ) ,";
    } else if (v.data.is_struct()) {
        struct_arm(v, piece.enum_ident, out);
    } else if (v.data.is_newtype()) {
        key_pattern(v, out);
        // The `?` leaves the generated function with the inner error, after `at` has added the
        // variant's key. For `Speed(u32)` in `Mode` with the key `speed`, the arm yields
        // `Mode::Speed` around the parsed number, or an error marked `speed`.
        out << "=> { ::quorbet::export::Ok (" << piece.enum_ident.token << "::" << v.ident.token
            << "( ::quorbet::FromMeta::from_meta ( __nested ) . map_err ( | __e | __e . at (";
        out << StringLit{v.name_in_attr()} << ") ) ? ) ) }";
    } else {
        abandon("Match arms aren't supported for tuple variants yet");
    }
}

}  // namespace quorbet::codegen
