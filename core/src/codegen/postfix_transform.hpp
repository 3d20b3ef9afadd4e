// `PostfixTransform`: the `.map(f)` or `.and_then(f)` applied to a converted value.
#pragma once

#include "syntax/path.hpp"
#include "syntax/token.hpp"

namespace quorbet::codegen {

// Borrows from the option records.
struct PostfixTransform {
    const syntax::IdentNode* transformer;  // `map` or `and_then`, with the keyword's span
    const syntax::PathNode* function;      // the user's function

    PostfixTransform(const syntax::IdentNode& t, const syntax::PathNode& f) : transformer(&t), function(&f) {}
};

// `. map ( f )`: the dot and parentheses at the call site, the two parts with theirs.
void to_tokens(const PostfixTransform& transform, syntax::TokenStream& out);

}  // namespace quorbet::codegen
