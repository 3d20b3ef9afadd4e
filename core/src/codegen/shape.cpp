// Emitting the shape checks.
#include "codegen/shape.hpp"

#include "codegen/tokens.hpp"

namespace quorbet::codegen {

using syntax::TokenStream;

namespace {

// Writes Rust checks that give `Ok ( ( ) )` for an accepted shape and an `unsupported_shape` error
// for a refused one. Both public overloads rest on `check`, which writes an expression over a
// reference named `__fields` that the surrounding generated code must have in scope. A `Shape`
// applies one such check to each variant of an enum and another to the fields of a struct.
constexpr const char* kOkUnit = "::quorbet::export::Ok ( ( ) )";

void unsupported(Str name, TokenStream& out) {
    out << "::quorbet::export::Err ( ::quorbet::Error::unsupported_shape (" << StringLit{name} << ") )";
}

void match_arm(Str pattern, Str name, bool supported, TokenStream& out) {
    out << pattern;
    if (supported) {
        out << kOkUnit;
    } else {
        unsupported(name, out);
    }
    out << ",";
}

// Written in place, as the checks around it.
void check(const model::DataShape& shape, TokenStream& out) {
    if (shape.any) {
        out << kOkUnit;
        return;
    }
    if (shape.supports_none()) {
        // The reported name is the prefix without its trailing underscores: `enum_` would be
        // reported as `enum`.
        Str kind = shape.prefix;
        while (!kind.empty() && kind.back() == '_') kind.remove_suffix(1);
        unsupported(kind, out);
        return;
    }
    out << "match * __fields {";
    match_arm("::quorbet::syntax::FieldsNode::Unit =>", "unit", shape.unit, out);
    // This arm must stand before the general `Unnamed` one, as Rust takes the first that matches:
    // one field is a newtype, while none or two fall through to `tuple`.
    match_arm("::quorbet::syntax::FieldsNode::Unnamed ( ref __unnamed ) if __unnamed . unnamed . len ( ) == 1 =>",
              "newtype", shape.newtype, out);
    match_arm("::quorbet::syntax::FieldsNode::Unnamed ( _ ) =>", "tuple", shape.tuple, out);
    match_arm("::quorbet::syntax::FieldsNode::Named ( _ ) =>", "named", shape.named, out);
    out << "}";
}

}  // namespace

void to_tokens(const model::DataShape& shape, TokenStream& out) {
    // An embedded shape gets no function of its own, so the expression lands directly in the
    // caller's code.
    if (shape.embedded) {
        check(shape, out);
        return;
    }
    out << "fn __validate_data ( __fields : & ::quorbet::syntax::FieldsNode ) -> ::quorbet::Result < ( ) > {";
    check(shape, out);
    out << "}";
}

void to_tokens(const model::Shape& shape, TokenStream& out) {
    out << "# [ allow ( unused_variables ) ] "
           "fn __validate_body ( __body : & ::quorbet::syntax::DataNode ) -> ::quorbet::Result < ( ) > {";
    // Returning before the match means that even a union passes here.
    if (shape.any) {
        out << "::quorbet::export::Ok ( ( ) ) }";
        return;
    }
    // A union reaches the check before the body is converted; it is reported as a
    // shape like the others rather than stopping the user's macro.
    out << "match * __body { ::quorbet::syntax::DataNode::Enum ( ref __enum ) => { "
           "fn __validate_variant ( __fields : & ::quorbet::syntax::FieldsNode ) -> ::quorbet::Result < ( ) > {";
    // The check becomes the body of a nested function, so that `?` in the loop after it returns
    // the first refused variant's error from `__validate_body`.
    check(shape.enum_values, out);
    out << "} for __variant in & __enum . variants { __validate_variant ( & __variant . fields ) ? ; } "
           "::quorbet::export::Ok ( ( ) ) } ::quorbet::syntax::DataNode::Struct ( ref __struct ) => { "
           "let __fields = & __struct . fields ;";
    check(shape.struct_values, out);
    out << "} ::quorbet::syntax::DataNode::Union ( _ ) =>";
    unsupported("union", out);
    out << ", } }";
}

}  // namespace quorbet::codegen
