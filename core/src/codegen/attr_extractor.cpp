// The attribute walk of the node-reading derives.
#include "codegen/attr_extractor.hpp"

#include "codegen/field.hpp"
#include "codegen/tokens.hpp"
#include "codegen/trait_impl.hpp"

namespace quorbet::codegen {

using syntax::TokenStream;

WalkKeeps walk_keeps(const AttrWalk& walk) {
    WalkKeeps keeps{false, false, false};
    const ast::Fields<model::Field>* fields = walk.item.data.as_struct();
    if (fields == nullptr) return keeps;
    const bool parses = !walk.attr_names.paths().empty();
    bool required = false;
    for (const model::Field& f : fields->fields) {
        keeps.whole = keeps.whole || (f.attribute && !f.is_skipped());
        required = required || f.required();
        keeps.broken = keeps.broken || (parses && f.required() && !f.attribute);
    }
    keeps.first = (parses || keeps.whole) && required;
    return keeps;
}

void extractor(const AttrWalk& walk, TokenStream& out) {
    const bool parses = !walk.attr_names.paths().empty();
    local_declarations(walk.item, !parses, out);
    const model::ForwardAttrs* forward = walk.forward_attrs;
    const bool forwards = forward != nullptr && !forward->is_empty();
    const WalkKeeps keeps = walk_keeps(walk);
    if (!parses && !forwards && !keeps.whole) {
        // No walk; an `attrs` field still gets the (empty) list it is built from.
        if (walk.has_attrs_field) {
            out << "let __fwd_attrs : ::quorbet::export::Vec < ::quorbet::syntax::AttributeNode > = "
                   "::quorbet::export::Vec::new ( ) ;";
        }
        return;
    }
    if (keeps.first) out << "let mut __first = ::quorbet::export::None ;";
    if (keeps.broken) out << "let mut __broken = false ;";
    // The path is read with `path()`: the runtime's attribute node keeps it inside
    // its meta item, not as a field. The walk is written in place.
    out << "let mut __fwd_attrs : ::quorbet::export::Vec < ::quorbet::syntax::AttributeNode > = "
           "::quorbet::export::Vec::new ( ) ; for __attr in"
        << walk.attrs << "{ match ::quorbet::util::PathName::of ( __attr . path ( ) ) . as_str ( ) {";
    if (parses) {
        // The named attributes, `"a" | "b::c"`, parsed into the fields' loop, where an
        // enum abandons.
        string_literals(walk.attr_names.to_strings(), '|', out);
        out << (keeps.first ? "=> { __first . get_or_insert ( __attr ) ;" : "=> {")
            << "match ::quorbet::util::parse_attribute_items ( __attr ) { "
               "::quorbet::export::Ok ( __data ) => { "
               "if __data . is_empty ( ) { continue ; } let __items = & __data ;";
        make_field_ctx(walk.item).core_loop(out);
        out << (keeps.broken ? "} ::quorbet::export::Err ( __err ) => { __errors . push ( __err ) ; "
                               "__broken = true ; } } }"
                             : "} ::quorbet::export::Err ( __err ) => { __errors . push ( __err ) ; } } }");
    }
    if (keeps.whole) {
        for (const model::Field& f : walk.item.data.as_struct()->fields) {
            if (f.attribute) to_tokens(AttributeArm{f, keeps.first}, out);
        }
    }
    // The forwarded attributes are pushed onto `__fwd_attrs`.
    if (!forwards) {
        out << "_ => { } } }";
    } else if (forward->all) {
        out << "_ => __fwd_attrs . push ( __attr . clone ( ) ) } }";
    } else {
        string_literals(forward->paths.to_strings(), '|', out);
        out << "=> __fwd_attrs . push ( __attr . clone ( ) ) , _ => { } } }";
    }
}

}  // namespace quorbet::codegen
