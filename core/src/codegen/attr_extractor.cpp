// The attribute walk of the node-reading derives.
#include "codegen/attr_extractor.hpp"

#include "codegen/tokens.hpp"
#include "syntax/quote.hpp"

namespace quorbet::codegen {

using syntax::quote;
using syntax::TokenStream;

namespace {

constexpr const char* kFwdDecl =
    "let mut __fwd_attrs : ::quorbet::export::Vec < ::quorbet::syntax::AttributeNode > ="
    " ::quorbet::export::Vec::new ( ) ;";

// `"a" | "b::c"`
TokenStream name_alternatives(const util::PathList& names) { return string_literals(names.to_strings(), "|"); }

}  // namespace

TokenStream ExtractAttribute::attrs_accessor() const { return quote({"&", param_name(), ". attrs"}); }

TokenStream ExtractAttribute::declarations() const {
    return attr_names().paths().empty() ? immutable_declarations() : local_declarations();
}

TokenStream forwards_to_local(const ForwardAttrs& forward_attrs) {
    constexpr const char* push = "__fwd_attrs . push ( __attr . clone ( ) )";
    if (forward_attrs.all) return quote({"_ =>", push});
    return quote({name_alternatives(*forward_attrs.paths), "=>", push, ", _ => { }"});
}

TokenStream ExtractAttribute::extractor() const {
    TokenStream out = declarations();
    const bool parses = !attr_names().paths().empty();
    const ForwardAttrs* forward = forwarded_attrs();
    const bool forwards = forward != nullptr && !forward->is_empty();
    const TokenStream whole_arms = whole_attribute_arms();
    if (!parses && !forwards && whole_arms.empty()) {
        // No walk; an `attrs` field still gets the (empty) list it is built from.
        if (has_attrs_field()) {
            out.append(quote({"let __fwd_attrs : ::quorbet::export::Vec < ::quorbet::syntax::AttributeNode > ="
                              " ::quorbet::export::Vec::new ( ) ;"}));
        }
        return out;
    }
    if (keeps_first()) out.append(quote({"let mut __first = ::quorbet::export::None ;"}));
    if (keeps_broken()) out.append(quote({"let mut __broken = false ;"}));
    const TokenStream parse_arm =
        parses ? quote({name_alternatives(attr_names()), "=> {",
                        keeps_first() ? quote({"__first . get_or_insert ( __attr ) ;"}) : TokenStream(),
                        "match ::quorbet::util::parse_attribute_items ( __attr ) {",
                        "::quorbet::export::Ok ( __data ) => {",
                        "if __data . is_empty ( ) { continue ; }", "let __items = & __data ;",
                        core_loop(), "}", "::quorbet::export::Err ( __err ) => { __errors . push ( __err ) ;",
                        keeps_broken() ? quote({"__broken = true ;"}) : TokenStream(), "}",
                        "} }"})
               : TokenStream();
    const TokenStream forward_arms = forwards ? forwards_to_local(*forward) : quote({"_ => { }"});
    // The path is read with `path()`: the runtime's attribute node keeps it inside
    // its meta item, not as a field.
    out.append(quote({kFwdDecl, "for __attr in", attrs_accessor(), "{",
                      "match ::quorbet::util::PathName::of ( __attr . path ( ) ) . as_str ( ) {",
                      parse_arm, whole_arms, forward_arms, "} }"}));
    return out;
}

}  // namespace quorbet::codegen
