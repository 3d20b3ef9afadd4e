// The bodies of the `FromMeta` impl, one per input shape.
#include "codegen/from_meta_impl.hpp"

#include "base/abandon.hpp"
#include "codegen/default_expr.hpp"
#include "codegen/error.hpp"
#include "codegen/outer_from_impl.hpp"
#include "codegen/postfix_transform.hpp"
#include "codegen/tokens.hpp"
#include "codegen/trait_impl.hpp"
#include "codegen/variant.hpp"

namespace quorbet::codegen {
namespace {

using syntax::TokenStream;

constexpr Str kFromMeta = "::quorbet::FromMeta"_s;
constexpr Str kFlatten = "::quorbet::util::Flatten"_s;

// A struct with named fields: read from a list of its keywords. Most of the output is
// this body, so it is written in place.
void named_body(const model::Container& b, TokenStream& out) {
    out << "fn from_list ( __items : & [ ::quorbet::syntax::NestedNode ] ) -> ::quorbet::Result < Self > {";
    local_declarations(b, false, out);
    to_tokens(ErrorDeclaration{}, out);
    const FieldsGen fields = make_field_ctx(b);
    fields.core_loop(out);
    require_fields(b, out);
    to_tokens(ErrorCheck{}, out);
    fallback_decl(b, out);
    out << "::quorbet::export::Ok ( Self {";
    fields.initializers(out);
    out << "} )";
    post_transform_call(b, out);
    out << "}";
}

// Room for a named struct's two impls, so the output never grows by copying itself.
// Per field: the tokens that a plain field's declaration, arm, missing check,
// initializer and keys take (measured on the generated code, rounded up), the tokens
// the field's code copies from the declaration, once each, and those of its default
// and transform, counted without writing them.
std::size_t estimated_tokens(const ast::Fields<model::Field>& fields) {
    constexpr std::size_t kPerField = 204;
    constexpr std::size_t kFixed = 400;
    // `::quorbet::export::Default::default ( )`, the longest default.
    constexpr std::size_t kDefault = 14;
    // `. map ( ... )` around the function's path.
    constexpr std::size_t kTransform = 4;
    const auto path_tokens = [](const syntax::PathNode& path) { return path.segments.size() + path.colons.size(); };
    std::size_t n = kFixed;
    for (const model::Field& f : fields.fields) {
        n += kPerField + f.ty.tokens.size();
        if (f.default_expr) n += kDefault + path_tokens(f.default_expr->path);
        if (f.with) n += path_tokens(*f.with);
        if (f.post_transform) n += kTransform + path_tokens(f.post_transform->function);
    }
    return n;
}

// The keys a named struct offers to a struct that flattens it, under the same bounds
// as its `FromMeta` impl (`Flatten` requires it).
void flatten_impl(const model::Container& item, TokenStream& out) {
    const ast::Fields<model::Field>& fields = *item.data.as_struct();
    bool tests = false;
    bool flattens = false;
    for (const model::Field& f : fields.fields) {
        tests = tests || !f.is_skipped();
        flattens = flattens || (!f.is_skipped() && f.is_flattened());
    }
    const Vec<String> own = own_keys(fields);
    const bool no_keys = own.empty() && !flattens;
    open_impl(kFlatten, kFromMeta, item, out);
    // `has_key`: the keys read at this level, then those of its flattened fields.
    out << (tests ? "fn has_key ( __name : & str ) -> ::quorbet::export::bool {"
                  : "fn has_key ( _ : & str ) -> ::quorbet::export::bool {");
    bool first = true;
    for (const model::Field& f : fields.fields) {
        if (f.is_skipped()) continue;
        if (!first) out << "||";
        first = false;
        if (f.is_flattened()) {
            flatten_call(f, "has_key ( __name )", out);
        } else {
            out << "__name ==" << StringLit{f.name_in_attr()};
            for (const model::Alias& alias : f.aliases) {
                out << "|| __name ==" << StringLit{alias.name};
            }
        }
    }
    if (!tests) out << "false";
    out << (no_keys ? "} fn keys ( _ : & mut ::quorbet::export::Vec < & 'static str > ) {"
                    : "} fn keys ( __into : & mut ::quorbet::export::Vec < & 'static str > ) {");
    if (!own.empty()) {
        out << "__into . extend_from_slice ( & [";
        string_literals(own, ',', out);
        out << "] ) ;";
    }
    for (const model::Field& f : fields.fields) {
        if (!f.is_skipped() && f.is_flattened()) flatten_call(f, "keys ( __into ) ;", out);
    }
    out << "} }";
}

// An enum: a data variant from a one-item list, a unit variant from a string, and,
// when it has unit variants, from a bare word too (`mode = fast`). Written in place.
void enum_body(const Vec<model::Variant>& variants, const syntax::IdentNode& enum_ident, TokenStream& out) {
    // The names a misspelt variant is compared with: every variant's, skipped ones
    // included, as a struct's unknown keys are compared with every field's.
    Vec<String> names;
    bool reads_words = false;
    for (const model::Variant& v : variants) {
        names.push_back(v.name_in_attr());
        reads_words = reads_words || (!v.is_skipped() && v.data.is_unit());
    }
    out << "fn from_list ( __outer : & [ ::quorbet::syntax::NestedNode ] ) -> ::quorbet::Result < Self > { "
           "match __outer . len ( ) { "
           "0 => ::quorbet::export::Err ( ::quorbet::Error::too_few_items ( 1 ) ) , 1 => { "
           "if let ::quorbet::syntax::NestedNode::Meta ( ref __nested ) = __outer [ 0 ] { "
           "match ::quorbet::util::PathName::of ( __nested . path ( ) ) . as_str ( ) {";
    for (const model::Variant& v : variants) to_tokens(DataMatchArm{v, enum_ident}, out);
    out << "__other => ::quorbet::export::Err (";
    unknown_keyword_error(names, out);
    out << ". with_span ( __nested ) ) } "
           "} else { ::quorbet::export::Err ( ::quorbet::Error::unsupported_format ( \"literal\" ) ) } "
           "} _ => ::quorbet::export::Err ( ::quorbet::Error::too_many_items ( 1 ) ) , } } "
           "fn from_string ( __lit : & str ) -> ::quorbet::Result < Self > { match __lit {";
    for (const model::Variant& v : variants) to_tokens(UnitMatchArm{v, enum_ident}, out);
    // The string form's fallback: the unknown value, with the names to suggest.
    if (names.empty()) {
        out << "__other => ::quorbet::export::Err ( ::quorbet::Error::unknown_value ( __other ) ) } }";
    } else {
        out << "__other => ::quorbet::export::Err ( ::quorbet::Error::unknown_value_with_alts ( __other , & [";
        string_literals(names, ',', out);
        out << "] ) ) } }";
    }
    if (reads_words) {
        out << "fn from_expr ( __expr : & ::quorbet::syntax::ExprNode ) -> ::quorbet::Result < Self > { "
               "::quorbet::util::from_word_expr ( __expr ) }";
    }
}

}  // namespace

void FromMetaImpl::to_tokens(TokenStream& out) const {
    const model::Container& b = item_;
    if (const Vec<model::Variant>* variants = b.data.as_enum()) {
        open_impl(kFromMeta, kFromMeta, b, out);
        enum_body(*variants, b.ident, out);
        out << "}";
        return;
    }
    const ast::Fields<model::Field>& fields = *b.data.as_struct();
    if (fields.is_struct()) {
        out.reserve(out.size() + estimated_tokens(fields));
        open_impl(kFromMeta, kFromMeta, b, out);
        named_body(b, out);
        out << "}";
        flatten_impl(b, out);
        return;
    }
    if (!fields.is_unit() && !fields.is_newtype()) abandon("Multi-field tuples are not supported");
    open_impl(kFromMeta, kFromMeta, b, out);
    if (fields.is_unit()) {
        // A unit struct: read from a word.
        out << "fn from_word ( ) -> ::quorbet::Result < Self > { ::quorbet::export::Ok (" << b.ident.token << ") } }";
    } else {
        // A newtype struct: every form delegates to its field's type.
        out << "fn from_meta ( __item : & ::quorbet::syntax::MetaNode ) -> ::quorbet::Result < Self > { "
               "::quorbet::FromMeta::from_meta ( __item ) . map_err ( | __e | __e . with_span ( & __item ) ) . map ("
            << b.ident.token << ") } }";
    }
}

void FromMetaImpl::unreachable_impl(const syntax::IdentNode& ident, const syntax::GenericsNode& generics,
                                    TokenStream& out) {
    open_impl_block(kFromMeta, ident, generics, out);
    out << "}";
}

void FromMetaImpl::unreachable_flatten_impl(const syntax::IdentNode& ident, const syntax::GenericsNode& generics,
                                            TokenStream& out) {
    open_impl_block(kFlatten, ident, generics, out);
    out << "fn has_key ( _ : & str ) -> ::quorbet::export::bool { false } "
           "fn keys ( _ : & mut ::quorbet::export::Vec < & 'static str > ) { } }";
}

}  // namespace quorbet::codegen
