// The four code pieces of a field.
#include "codegen/field.hpp"

#include "codegen/tokens.hpp"
#include "syntax/quote.hpp"

namespace quorbet::codegen {
namespace {

using syntax::quote;
using syntax::quote_spanned;
using syntax::TokenStream;

TokenStream name_lit(const Field& f) { return string_literal(f.name_in_attr); }

// The local that gathers the field's value: `__field_` and the field's name. No path
// of the user's (a `with` function named like the field) and no other name of the
// generated code (`__errors`) can be it.
syntax::Token local(const Field& f) {
    return syntax::Token::ident("__field_" + f.ident->token.text, syntax::Span::call_site());
}

// Where rustc reports what the field's type lacks (no `FromMeta`, no `Default`, not a
// collection for `multiple`): fixed code that needs it is placed at the type's first
// token, so the error points at the field instead of the derive.
syntax::Span type_span(const Field& f) { return syntax::Span::placed_at(f.ty->span_range().first); }

// `«with» ( __inner ) «transform» . map_err ( | __e | __e . with_span ( & __inner ) . at ( «location» ) )`
TokenStream extractor(const Field& f) {
    const TokenStream name = name_lit(f);
    const TokenStream location =
        f.multiple ? quote({"& ::quorbet::export::format ! ( \"{}[{}]\" ,", name, ", __len )"}) : name;
    // The whole call is at the type: rustc reports the missing `FromMeta` at the call.
    const TokenStream call = f.with_path ? quote({tokens_of(*f.with_path), "( __inner )"})
                                         : quote_spanned(type_span(f), {"::quorbet::FromMeta::from_meta ( __inner )"});
    const TokenStream transform = f.post_transform ? tokens_of(*f.post_transform) : TokenStream();
    return quote({call, transform,
                  ". map_err ( | __e | __e . with_span ( & __inner ) . at (", location, ") )"});
}

}  // namespace

void to_tokens(const Declaration& piece, TokenStream& out) {
    const Field& f = piece.field;
    const TokenStream ty = tokens_of(*f.ty);
    out.append(quote({"let", piece.is_mutable ? "mut" : "", local(f), ":"}));
    if (f.multiple) {
        out.append(quote({ty, "=", quote_spanned(type_span(f), {"::quorbet::export::Default::default ( )"}), ";"}));
    } else {
        out.append(quote({"( ::quorbet::export::bool , ::quorbet::export::Option <", ty,
                          "> ) = ( false , ::quorbet::export::None ) ;"}));
    }
}

void to_tokens(const MatchArm& piece, TokenStream& out) {
    const Field& f = piece.field;
    if (f.skip) return;
    const TokenStream name = name_lit(f);
    const syntax::Token id = local(f);
    if (f.multiple) {
        const TokenStream len = quote_spanned(type_span(f), {"len"});
        const TokenStream push = quote_spanned(type_span(f), {"push"});
        out.append(quote({name, "=> { let __len =", id, ".", len, "( ) ; match", extractor(f), "{",
                          "::quorbet::export::Ok ( __val ) => {", id, ".", push, "( __val ) }",
                          "::quorbet::export::Err ( __err ) => { __errors . push ( __err ) }", "} }"}));
        return;
    }
    out.append(quote({name, "=> { if !", id, ". 0 { match", extractor(f), "{",
                      "::quorbet::export::Ok ( __val ) => {", id, "= ( true , ::quorbet::export::Some ( __val ) ) ; }",
                      "::quorbet::export::Err ( __err ) => {", id,
                      "= ( true , ::quorbet::export::None ) ; __errors . push ( __err ) ; }",
                      "} } else {",
                      "__errors . push ( ::quorbet::Error::duplicate_field (", name,
                      ") . with_span ( & __inner ) ) ;", "} }"}));
}

void to_tokens(const Initializer& piece, TokenStream& out) {
    const Field& f = piece.field;
    const syntax::Token id = local(f);
    out.append(quote({f.ident->token, ":"}));
    if (!f.default_expression) {
        if (f.multiple) {
            out.append(quote({id}));
        } else {
            out.append(quote({id, ". 1 . expect ( \"Uninitialized fields without defaults were already checked\" )"}));
        }
        return;
    }
    const TokenStream fallback = tokens_of(*f.default_expression);
    if (f.multiple) {
        out.append(quote({"if !", id, ".", quote_spanned(type_span(f), {"is_empty"}), "( ) {", id, "} else {", fallback,
                          "}"}));
    } else {
        out.append(quote({"match", id, ". 1 { ::quorbet::export::Some ( __val ) => __val , ::quorbet::export::None =>",
                          fallback, ", }"}));
    }
}

void to_tokens(const CheckMissing& piece, TokenStream& out) {
    const Field& f = piece.field;
    if (f.multiple || f.default_expression) return;
    out.append(quote({"if !", local(f), ". 0", piece.guard, "{ __errors . push ( ::quorbet::Error::missing_field (",
                      name_lit(f), ")", piece.at, ") ; }"}));
}

usage::IdentRefSet uses_type_params(const Field& field, const usage::Options& options,
                                    const usage::IdentSet& declared) {
    return usage::uses_type_params(*field.ty, options, declared);
}

usage::IdentRefSet uses_type_params(const Field* field, const usage::Options& options,
                                    const usage::IdentSet& declared) {
    return uses_type_params(*field, options, declared);
}

Field::Field(Field&& other) noexcept = default;
Field::~Field() = default;

}  // namespace quorbet::codegen
