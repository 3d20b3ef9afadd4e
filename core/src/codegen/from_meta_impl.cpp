// The bodies of the `FromMeta` impl, one per input shape.
#include "codegen/from_meta_impl.hpp"

#include "abandon.hpp"
#include "codegen/tokens.hpp"
#include "syntax/quote.hpp"

namespace quorbet::codegen {
namespace {

using syntax::quote;
using syntax::TokenStream;

// A unit struct: read from a word.
TokenStream unit_body(const TraitImpl& b) {
    return quote({"fn from_word ( ) -> ::quorbet::Result < Self > {", "::quorbet::export::Ok (", b.ident->token, ")",
                  "}"});
}

// A struct with named fields: read from a list of its keywords.
TokenStream named_body(const TraitImpl& b) {
    const Maybe<TokenStream> transform = b.post_transform_call();
    return quote({"fn from_list ( __items : & [ ::quorbet::syntax::NestedNode ] ) -> ::quorbet::Result < Self > {",
                  b.local_declarations(), b.declare_errors(), b.core_loop(), b.require_fields(), b.check_errors(),
                  b.fallback_decl(), "::quorbet::export::Ok ( Self {", b.initializers(), "} )",
                  transform ? *transform : TokenStream(), "}"});
}

// A struct with named fields read as a whole argument, by form as the trait's default
// reads it, but with the errors of a list's items spanned at the list unless they have
// spans of their own: a missing field has none. The literal of a name-value goes through
// `from_nested`, whose default reads it as the default `from_meta` does.
TokenStream spanned_from_meta() {
    return quote({"fn from_meta ( __item : & ::quorbet::syntax::MetaNode ) -> ::quorbet::Result < Self > {",
                  "match * __item {", "::quorbet::syntax::MetaNode::List ( ref __list ) =>",
                  "Self::from_list ( & __list . nested ) . map_err ( | __e | {",
                  "let mut __spanned = ::quorbet::export::Vec::new ( ) ;",
                  "for __member in __e { __spanned . push ( __member . with_span ( __item ) ) ; }",
                  "::quorbet::Error::multiple ( __spanned ) } ) ,",
                  "::quorbet::syntax::MetaNode::Path ( _ ) => Self::from_word ( ) ,",
                  "::quorbet::syntax::MetaNode::NameValue { lit : ref __lit , .. } =>",
                  "Self::from_nested ( & ::quorbet::syntax::NestedNode::Lit ( __lit . clone ( ) ) ) ,",
                  "::quorbet::syntax::MetaNode::NameExpr { expr : ref __expr , .. } => Self::from_expr ( __expr ) ,",
                  "} . map_err ( | __e | __e . with_span ( __item ) ) }"});
}

// A newtype struct: every form delegates to its field's type.
TokenStream newtype_body(const TraitImpl& b) {
    return quote({"fn from_meta ( __item : & ::quorbet::syntax::MetaNode ) -> ::quorbet::Result < Self > {",
                  "::quorbet::FromMeta::from_meta ( __item ) . map_err ( | __e | __e . with_span ( & __item ) ) . map (",
                  b.ident->token, ")", "}"});
}

// An enum: a data variant from a one-item list, a unit variant from a string.
TokenStream enum_body(const Vec<Variant>& variants) {
    TokenStream data_arms;
    TokenStream unit_arms;
    for (const Variant& v : variants) {
        to_tokens(DataMatchArm{v}, data_arms);
        to_tokens(UnitMatchArm{v}, unit_arms);
    }
    Vec<String> names;
    for (const Variant& v : variants) names.push_back(v.name_in_attr);
    return quote({"fn from_list ( __outer : & [ ::quorbet::syntax::NestedNode ] ) -> ::quorbet::Result < Self > {",
                  "match __outer . len ( ) {",
                  "0 => ::quorbet::export::Err ( ::quorbet::Error::too_few_items ( 1 ) ) ,", "1 => {",
                  "if let ::quorbet::syntax::NestedNode::Meta ( ref __nested ) = __outer [ 0 ] {",
                  "match ::quorbet::util::PathName::of ( __nested . path ( ) ) . as_str ( ) {", data_arms,
                  "__other => ::quorbet::export::Err (", unknown_keyword_error(names),
                  ". with_span ( __nested ) )", "}",
                  "} else { ::quorbet::export::Err ( ::quorbet::Error::unsupported_format ( \"literal\" ) ) }", "}",
                  "_ => ::quorbet::export::Err ( ::quorbet::Error::too_many_items ( 1 ) ) ,", "} }",
                  "fn from_string ( __lit : & str ) -> ::quorbet::Result < Self > {", "match __lit {", unit_arms,
                  "__other => ::quorbet::export::Err ( ::quorbet::Error::unknown_value ( __other ) )", "} }"});
}

}  // namespace

syntax::PathNode FromMetaImpl::trait_path() const { return fixed_path("::quorbet::FromMeta"); }

void FromMetaImpl::to_tokens(TokenStream& out) const {
    const TraitImpl& b = base_;
    TokenStream body;
    if (const Vec<Variant>* variants = b.data.as_enum()) {
        body = enum_body(*variants);
    } else {
        const ast::Fields<Field>& fields = *b.data.as_struct();
        if (fields.is_unit()) {
            body = unit_body(b);
        } else if (fields.is_struct()) {
            body = named_body(b);
            body.append(spanned_from_meta());
        } else if (fields.is_newtype()) {
            body = newtype_body(b);
        } else {
            abandon("Multi-field tuples are not supported");
        }
    }
    wrap(body, out);
}

void FromMetaImpl::unreachable_impl(const syntax::IdentNode& ident, const syntax::GenericsNode& generics,
                                    TokenStream& out) {
    impl_block(fixed_path("::quorbet::FromMeta"), ident, generics, TokenStream(), out);
}

}  // namespace quorbet::codegen
