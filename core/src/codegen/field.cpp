// The four code pieces of a field.
#include "codegen/field.hpp"

#include "codegen/default_expr.hpp"
#include "codegen/postfix_transform.hpp"
#include "codegen/tokens.hpp"

namespace quorbet::codegen {
namespace {

using syntax::TokenStream;

// Where rustc reports what the field's type lacks (no `FromMeta`, no `Default`, not a
// collection for `multiple`): fixed code that needs it is placed at the type's first
// token, so the error points at the field instead of the derive.
syntax::Span type_span(const model::Field& f) { return syntax::Span::placed_at(f.ty.span_range().first); }

// What an error of the field's arm is spanned at: the list item, or the whole attribute.
const char* source(const model::Field& f) { return f.attribute ? "__attr" : "& __inner"; }

// `«with» ( __inner ) «transform»`; a whole attribute is read as a meta item first:
// `MetaNode::from_attribute ( __attr ) . and_then ( | __inner | «with» ( & __inner ) ) «transform»`.
// Like the rest of an arm, it is written in place: the arms are most of the output.
void extractor(const model::Field& f, TokenStream& out) {
    if (f.attribute) {
        out << "::quorbet::syntax::MetaNode::from_attribute ( __attr ) . and_then ( | __inner |";
    }
    if (f.with) {
        syntax::to_tokens(*f.with, out);
        out << (f.attribute ? "( & __inner ) )" : "( __inner )");
    } else if (f.attribute) {
        // The whole call is at the type: rustc reports the missing `FromMeta` at the call.
        spanned(out, type_span(f), "::quorbet::FromMeta::from_meta ( & __inner )");
        out << ")";
    } else {
        spanned(out, type_span(f), "::quorbet::FromMeta::from_meta ( __inner )");
    }
    if (f.post_transform) postfix_tokens(*f.post_transform, out);
}

// The extractor's error pushed, spanned at the item unless it has a span and at the
// key (with the index for `multiple`): `__errors . push ( ::quorbet::util::field_error ( __e , ... ) )`.
void push_field_error(const model::Field& f, TokenStream& out) {
    const StringLit name{f.key()};
    if (f.is_multiple()) {
        out << "__errors . push ( ::quorbet::util::field_error ( __e ," << source(f)
            << ", & ::quorbet::export::format ! ( \"{}[{}]\" ," << name << ", __len ) ) )";
    } else {
        out << "__errors . push ( ::quorbet::util::field_error ( __e ," << source(f) << "," << name << ") )";
    }
}

// The block of an arm: the value pushed, or set once with a second one a duplicate
// (which names, with aliases, the key written).
void arm_body(const model::Field& f, TokenStream& out) {
    const FieldLocal id{f.ident};
    if (f.is_multiple()) {
        const syntax::Span at = type_span(f);
        out << "let __len =" << id << ".";
        spanned(out, at, "len");
        out << "( ) ; match";
        extractor(f, out);
        out << "{ ::quorbet::export::Ok ( __val ) => {" << id << ".";
        spanned(out, at, "push");
        out << "( __val ) } ::quorbet::export::Err ( __e ) => {";
        push_field_error(f, out);
        out << "} }";
        return;
    }
    if (f.aliases.empty() || f.attribute) {
        out << "if ::quorbet::util::first_read ( & mut" << id << ". 0 ," << StringLit{f.key()} << "," << source(f)
            << ", & mut __errors ) { match";
    } else {
        out << "if ::quorbet::util::first_read ( & mut" << id << ". 0 , __name . as_str ( ) ," << source(f)
            << ", & mut __errors ) { match";
    }
    extractor(f, out);
    out << "{ ::quorbet::export::Ok ( __val ) =>" << id
        << ". 1 = ::quorbet::export::Some ( __val ) , ::quorbet::export::Err ( __e ) =>";
    push_field_error(f, out);
    out << ", } }";
}

// The spans `piece` gives an error, `. with_span ( ... )` each.
void span_error(const CheckMissing& piece, TokenStream& out) {
    if (!piece.at.empty()) out << piece.at;
    if (!piece.at_node.empty()) out << ". with_span ( &" << piece.at_node << ")";
}

constexpr const char* kChecked = ". expect ( \"Uninitialized fields without defaults were already checked\" )";

}  // namespace

void flatten_call(const model::Field& f, Str call, TokenStream& out) {
    out << "<";
    syntax::to_tokens(f.ty, out);
    out << "as";
    spanned(out, type_span(f), "::quorbet::util::Flatten");
    out << "> ::" << call;
}

void to_tokens(const FlattenRoute& piece, TokenStream& out) {
    const model::Field& f = piece.field;
    out << "if";
    flatten_call(f, "has_key ( __other ) {", out);
    out << FieldLocal{f.ident} << ". push ( __item . clone ( ) ) ; }";
}

void to_tokens(const Declaration& piece, TokenStream& out) {
    const model::Field& f = piece.field;
    const char* let = piece.is_mutable ? "let mut" : "let";
    if (f.is_flattened()) {
        out << let << FieldLocal{f.ident}
            << ": ::quorbet::export::Vec < ::quorbet::syntax::NestedNode > = ::quorbet::export::Vec::new ( ) ;";
    } else if (f.is_multiple()) {
        out << let << FieldLocal{f.ident} << ":";
        syntax::to_tokens(f.ty, out);
        out << "=";
        spanned(out, type_span(f), "::quorbet::export::Default::default ( )");
        out << ";";
    } else {
        // The type is written in place, as the rest: a declaration per field adds up.
        out << let << FieldLocal{f.ident} << ": ( ::quorbet::export::bool , ::quorbet::export::Option <";
        syntax::to_tokens(f.ty, out);
        out << "> ) = ( false , ::quorbet::export::None ) ;";
    }
}

void to_tokens(const MatchArm& piece, TokenStream& out) {
    const model::Field& f = piece.field;
    if (f.is_skipped() || f.is_flattened()) return;
    key_pattern(f, out);
    out << "=> {";
    arm_body(f, out);
    out << "}";
}

void to_tokens(const AttributeArm& piece, TokenStream& out) {
    const model::Field& f = piece.field;
    if (f.is_skipped()) return;
    out << StringLit{f.key()} << (piece.keep_first ? "=> { __first . get_or_insert ( __attr ) ;" : "=> {");
    arm_body(f, out);
    out << "}";
}

void to_tokens(const Initializer& piece, TokenStream& out) {
    const model::Field& f = piece.field;
    const FieldLocal id{f.ident};
    if (f.is_flattened()) {
        out << f.ident.token << ":" << id << kChecked;
        return;
    }
    if (!f.default_expr) {
        if (f.is_multiple()) {
            out << f.ident.token << ":" << id;
        } else {
            out << f.ident.token << ":" << id << ". 1" << kChecked;
        }
        return;
    }
    if (f.is_multiple()) {
        out << f.ident.token << ": if !" << id << ".";
        spanned(out, type_span(f), "is_empty");
        out << "( ) {" << id << "} else {";
        default_tokens(*f.default_expr, &f, out);
        out << "}";
    } else {
        out << f.ident.token << ": match" << id
            << ". 1 { ::quorbet::export::Some ( __val ) => __val , ::quorbet::export::None =>";
        default_tokens(*f.default_expr, &f, out);
        out << ", }";
    }
}

void to_tokens(const CheckMissing& piece, TokenStream& out) {
    const model::Field& f = piece.field;
    if (f.is_flattened()) {
        // The flattened struct's own checks (its missing keys among them) run here,
        // its errors joining this level's one by one, as if they were its own, and
        // spanned where this level's missing keys are.
        const FieldLocal id{f.ident};
        // After a syntax error its keys may have gone unread: it is not read at all.
        const bool guarded = piece.guarded;
        out << "let" << id << (guarded ? "= if __broken { ::quorbet::export::None } else { match <" : "= match <");
        syntax::to_tokens(f.ty, out);
        out << "as";
        spanned(out, type_span(f), "::quorbet::FromMeta");
        out << "> :: from_list ( &" << id
            << ") { ::quorbet::export::Ok ( __val ) => ::quorbet::export::Some ( __val ) , "
               "::quorbet::export::Err ( __err ) => { __errors . extend ( __err";
        if (!piece.at.empty() || !piece.at_node.empty()) {
            out << ". into_iter ( ) . map ( | __e | __e";
            span_error(piece, out);
            out << ")";
        }
        out << (guarded ? ") ; ::quorbet::export::None } } } ;" : ") ; ::quorbet::export::None } } ;");
        return;
    }
    if (!f.required()) return;
    if (!piece.guarded && piece.at.empty() && piece.at_node.empty()) {
        out << "::quorbet::util::require (" << FieldLocal{f.ident} << ". 0 ," << StringLit{f.key()}
            << ", & mut __errors ) ;";
        return;
    }
    out << "if !" << FieldLocal{f.ident} << (piece.guarded ? ". 0 && ! __broken" : ". 0")
        << "{ __errors . push ( ::quorbet::Error::missing_field (" << StringLit{f.key()} << ")";
    span_error(piece, out);
    out << ") ; }";
}

}  // namespace quorbet::codegen
