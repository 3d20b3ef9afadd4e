// The field-list skeleton of generated parsers.
#include "codegen/variant_data.hpp"

#include "codegen/tokens.hpp"

namespace quorbet::codegen {

using syntax::TokenStream;

void all_declarations(const ast::Fields<model::Field>& fields, bool force_immutable, TokenStream& out) {
    // A field that reads a whole attribute is assigned even where list items are not.
    for (const model::Field& f : fields.fields) {
        to_tokens(force_immutable ? Declaration{f, !f.is_skipped() && f.attribute.has_value()} : as_declaration(f), out);
    }
}

void all_missing_checks(const ast::Fields<model::Field>& fields, Str at, TokenStream& out) {
    for (const model::Field& f : fields.fields) to_tokens(CheckMissing{f, false, at, Str()}, out);
}

Vec<String> own_keys(const ast::Fields<model::Field>& fields) {
    Vec<String> names;
    for (const model::Field& f : fields.fields) {
        if (!f.is_flattened() && !f.attribute) names.push_back(f.name_in_attr());
    }
    return names;
}

// Written in place: the arms, one per field, are most of the loop.
void FieldsGen::core_loop(TokenStream& out) const {
    out << "for __item in __items { "
           "if let ::quorbet::syntax::NestedNode::Meta ( ref __inner ) = * __item { "
           "let __name = ::quorbet::util::PathName::of ( __inner . path ( ) ) ; "
           "match __name . as_str ( ) {";
    // A field that reads a whole attribute has no keyword among the items.
    for (const model::Field& f : fields_.fields) {
        if (!f.attribute) to_tokens(MatchArm{f}, out);
    }
    out << "__other => {";
    bool routed = false;
    for (const model::Field& f : fields_.fields) {
        if (f.attribute || !f.is_flattened()) continue;
        if (routed) out << "else";
        to_tokens(FlattenRoute{f}, out);
        routed = true;
    }
    // With unknown fields allowed, nothing follows the routes, not even `else { }`.
    const Vec<String> names = own_keys(fields_);
    if (!allow_unknown_fields_ && !routed) {
        out << "__errors . push (";
        unknown_keyword_error(names, out);
        out << ". with_span ( __inner ) ) ;";
    } else if (!allow_unknown_fields_) {
        // The alternatives are this level's keys and every flattened struct's.
        if (names.empty()) {
            out << "else { let mut __keys = ::quorbet::export::Vec::new ( ) ;";
        } else {
            out << "else { let mut __keys = [";
            string_literals(names, ',', out);
            out << "] . to_vec ( ) ;";
        }
        for (const model::Field& f : fields_.fields) {
            if (!f.attribute && f.is_flattened()) flatten_call(f, "keys ( & mut __keys ) ;", out);
        }
        out << "__errors . push ( ::quorbet::Error::unknown_field_with_alts ( __other , & __keys )"
               " . with_span ( __inner ) ) ; }";
    }
    out << "} } } else { __errors . push ( ::quorbet::util::unexpected_item ( __item ) ) ; } }";
}

void FieldsGen::initializers(TokenStream& out) const {
    for (std::size_t i = 0; i < fields_.fields.size(); ++i) {
        if (i > 0) out << ",";
        to_tokens(Initializer{fields_.fields[i]}, out);
    }
}

}  // namespace quorbet::codegen
