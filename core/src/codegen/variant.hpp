// The arms an enum variant adds to the string match (unit variants) and to the
// keyword match (variants with data).
#pragma once

#include "model/field.hpp"
#include "syntax/path.hpp"
#include "syntax/token.hpp"

namespace quorbet::codegen {

// `"fast" => ::quorbet::export::Ok ( Mode :: Fast ) ,`, inside `match lit { ... }`.
struct UnitMatchArm {
    const model::Variant& variant;
    const syntax::IdentNode& enum_ident;
};
// The arm of the variant's keyword inside the list form's match, where `__nested` is
// the single nested meta item. A tuple variant with other than one field abandons.
struct DataMatchArm {
    const model::Variant& variant;
    const syntax::IdentNode& enum_ident;
};

void to_tokens(const UnitMatchArm& piece, syntax::TokenStream& out);
void to_tokens(const DataMatchArm& piece, syntax::TokenStream& out);

}  // namespace quorbet::codegen
