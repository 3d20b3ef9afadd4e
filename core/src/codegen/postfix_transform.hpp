// The `.map(f)` or `.and_then(f)` applied to a converted value.
#pragma once

#include "model/field.hpp"
#include "syntax/token.hpp"

namespace quorbet::codegen {

// `. map ( f )`: the dot and parentheses at the call site, the two parts with theirs.
void postfix_tokens(const model::PostfixTransform& transform, syntax::TokenStream& out);

}  // namespace quorbet::codegen
