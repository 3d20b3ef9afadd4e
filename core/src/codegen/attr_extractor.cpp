// The attribute walk of the node-reading derives.
#include "codegen/attr_extractor.hpp"

#include "codegen/field.hpp"
#include "codegen/tokens.hpp"
#include "codegen/trait_impl.hpp"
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

TokenStream declarations(const AttrWalk& walk) {
    if (walk.attr_names.paths().empty()) return immutable_declarations(walk.item);
    TokenStream out;
    local_declarations(walk.item, out);
    return out;
}

// The arms of the fields that read a whole attribute, after the parse arm.
TokenStream whole_attribute_arms(const AttrWalk& walk) {
    TokenStream out;
    const ast::Fields<model::Field>* fields = walk.item.data.as_struct();
    if (fields == nullptr) return out;
    const bool first = keeps_first(walk);
    for (const model::Field& f : fields->fields) {
        if (f.attribute) to_tokens(AttributeArm{f, first}, out);
    }
    return out;
}

}  // namespace

// Only a struct's fields count; an enum has none here.
bool keeps_first(const AttrWalk& walk) {
    const ast::Fields<model::Field>* fields = walk.item.data.as_struct();
    if (fields == nullptr) return false;
    bool reads = !walk.attr_names.paths().empty();
    bool required = false;
    for (const model::Field& f : fields->fields) {
        reads = reads || (f.attribute && !f.is_skipped());
        required = required || f.required();
    }
    return reads && required;
}

bool keeps_broken(const AttrWalk& walk) {
    const ast::Fields<model::Field>* fields = walk.item.data.as_struct();
    if (fields == nullptr || walk.attr_names.paths().empty()) return false;
    for (const model::Field& f : fields->fields) {
        if (f.required() && !f.attribute) return true;
    }
    return false;
}

TokenStream forwards_to_local(const model::ForwardAttrs& forward_attrs) {
    constexpr const char* push = "__fwd_attrs . push ( __attr . clone ( ) )";
    if (forward_attrs.all) return quote({"_ =>", push});
    return quote({name_alternatives(forward_attrs.paths), "=>", push, ", _ => { }"});
}

TokenStream extractor(const AttrWalk& walk) {
    TokenStream out = declarations(walk);
    const bool parses = !walk.attr_names.paths().empty();
    const model::ForwardAttrs* forward = walk.forward_attrs;
    const bool forwards = forward != nullptr && !forward->is_empty();
    const TokenStream whole_arms = whole_attribute_arms(walk);
    if (!parses && !forwards && whole_arms.empty()) {
        // No walk; an `attrs` field still gets the (empty) list it is built from.
        if (walk.has_attrs_field) {
            out.append(quote({"let __fwd_attrs : ::quorbet::export::Vec < ::quorbet::syntax::AttributeNode > ="
                              " ::quorbet::export::Vec::new ( ) ;"}));
        }
        return out;
    }
    const bool first = keeps_first(walk);
    const bool broken = keeps_broken(walk);
    if (first) syntax::quote_into(out, {"let mut __first = ::quorbet::export::None ;"});
    if (broken) syntax::quote_into(out, {"let mut __broken = false ;"});
    // The fields' loop, where an enum abandons, before the walk is written.
    TokenStream loop;
    if (parses) make_field_ctx(walk.item).core_loop(loop);
    // The path is read with `path()`: the runtime's attribute node keeps it inside
    // its meta item, not as a field. The walk is written in place.
    syntax::quote_into(out, {kFwdDecl, "for __attr in", walk.attrs, "{",
                             "match ::quorbet::util::PathName::of ( __attr . path ( ) ) . as_str ( ) {"});
    if (parses) {
        syntax::quote_into(out, {name_alternatives(walk.attr_names), "=> {"});
        if (first) syntax::quote_into(out, {"__first . get_or_insert ( __attr ) ;"});
        syntax::quote_into(out, {"match ::quorbet::util::parse_attribute_items ( __attr ) {",
                                 "::quorbet::export::Ok ( __data ) => {",
                                 "if __data . is_empty ( ) { continue ; }", "let __items = & __data ;", loop, "}",
                                 "::quorbet::export::Err ( __err ) => { __errors . push ( __err ) ;"});
        if (broken) syntax::quote_into(out, {"__broken = true ;"});
        syntax::quote_into(out, {"}", "} }"});
    }
    out.append(whole_arms);
    if (forwards) {
        out.append(forwards_to_local(*forward));
    } else {
        syntax::quote_into(out, {"_ => { }"});
    }
    syntax::quote_into(out, {"} }"});
    return out;
}

}  // namespace quorbet::codegen
