// Emitting the shape checks.
#include "codegen/shape.hpp"

#include "syntax/quote.hpp"

namespace quorbet::codegen {

using syntax::quote;
using syntax::TokenStream;

namespace {

TokenStream ok_unit() { return quote({"::quorbet::export::Ok ( ( ) )"}); }

TokenStream unsupported(Str name) {
    syntax::Quote q;
    q.add("::quorbet::export::Err ( ::quorbet::Error::unsupported_shape (").string(name).add(") )");
    return std::move(q).finish();
}

TokenStream match_arm(Str name, bool supported) {
    return supported ? ok_unit() : unsupported(name);
}

TokenStream check(const model::DataShape& shape) {
    if (shape.any) return ok_unit();
    if (shape.supports_none()) {
        Str kind = shape.prefix;
        while (!kind.empty() && kind.back() == '_') kind.remove_suffix(1);
        return unsupported(kind);
    }
    return quote({"match * __fields {",
                  "::quorbet::syntax::FieldsNode::Unit =>", match_arm("unit", shape.unit), ",",
                  "::quorbet::syntax::FieldsNode::Unnamed ( ref __unnamed ) if __unnamed . unnamed . len ( ) == 1 =>",
                  match_arm("newtype", shape.newtype), ",",
                  "::quorbet::syntax::FieldsNode::Unnamed ( _ ) =>", match_arm("tuple", shape.tuple), ",",
                  "::quorbet::syntax::FieldsNode::Named ( _ ) =>", match_arm("named", shape.named), ",", "}"});
}

}  // namespace

void to_tokens(const model::DataShape& shape, TokenStream& out) {
    if (shape.embedded) {
        out.append(check(shape));
        return;
    }
    out.append(quote({"fn __validate_data ( __fields : & ::quorbet::syntax::FieldsNode ) -> ::quorbet::Result < ( ) > {",
                      check(shape), "}"}));
}

void to_tokens(const model::Shape& shape, TokenStream& out) {
    // A union reaches the check before the body is converted; it is reported as a
    // shape like the others rather than stopping the user's macro.
    const TokenStream body =
        shape.any ? ok_unit()
                  : quote({"match * __body {", "::quorbet::syntax::DataNode::Enum ( ref __enum ) => {",
                           "fn __validate_variant ( __fields : & ::quorbet::syntax::FieldsNode ) -> ::quorbet::Result < ( ) > {",
                           check(shape.enum_values), "}",
                           "for __variant in & __enum . variants { __validate_variant ( & __variant . fields ) ? ; }",
                           "::quorbet::export::Ok ( ( ) ) }",
                           "::quorbet::syntax::DataNode::Struct ( ref __struct ) => {",
                           "let __fields = & __struct . fields ;", check(shape.struct_values), "}",
                           "::quorbet::syntax::DataNode::Union ( _ ) =>", unsupported("union"), ",", "}"});
    out.append(quote({"# [ allow ( unused_variables ) ]",
                      "fn __validate_body ( __body : & ::quorbet::syntax::DataNode ) -> ::quorbet::Result < ( ) > {",
                      body, "}"}));
}

}  // namespace quorbet::codegen
