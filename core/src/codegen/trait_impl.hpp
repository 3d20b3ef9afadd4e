// The standard parser body's pieces over a whole item, which every derive's generator
// puts together: declarations, the keyword loop, missing checks, the item's default,
// the initializers and the item's transform.
#pragma once

#include "base/maybe.hpp"
#include "codegen/variant_data.hpp"
#include "model/container.hpp"
#include "syntax/token.hpp"
#include "usage/ident_set.hpp"

namespace quorbet::codegen {

// A struct's field list; an enum abandons the expansion: "Core loop on enums isn't supported".
[[nodiscard]] FieldsGen make_field_ctx(const model::Container& item);

// Empty for an enum; appended in place. Forced immutable, only the fields that read a
// whole attribute are mutable.
void local_declarations(const model::Container& item, bool force_immutable, syntax::TokenStream& out);
// Empty for an enum; appended in place.
void require_fields(const model::Container& item, syntax::TokenStream& out);
// `let __default : Self = «default» ;` when the item has a default; appended in place.
void fallback_decl(const model::Container& item, syntax::TokenStream& out);
// The item's `map` or `and_then` call, if it has one; appended in place.
void post_transform_call(const model::Container& item, syntax::TokenStream& out);

// The type parameters that non-skipped fields of non-skipped variants use.
[[nodiscard]] usage::IdentSet used_type_params(const model::Container& item);

}  // namespace quorbet::codegen
