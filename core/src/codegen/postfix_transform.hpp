// `PostfixTransform`: the `.map(f)` or `.and_then(f)` applied to a converted value.
#pragma once

#include "syntax/path.hpp"
#include "syntax/token.hpp"

namespace quorbet::codegen {

struct PostfixTransform {
    syntax::IdentNode transformer;  // `map` or `and_then`, with the keyword's span
    syntax::PathNode function;      // the user's function

    PostfixTransform(syntax::IdentNode t, syntax::PathNode f)
        : transformer(std::move(t)), function(std::move(f)) {}
};

// `. map ( f )`: the dot and parentheses at the call site, the two parts with theirs.
void to_tokens(const PostfixTransform& transform, syntax::TokenStream& out);

}  // namespace quorbet::codegen
