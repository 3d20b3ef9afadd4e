// Compile-error invocations; the one token shape every reported problem takes.
#include "syntax/compile_error.hpp"

namespace quorbet::syntax {

// Builds the invocation in source order: the fixed leaves, then one brace group holding the
// message as a string literal.
TokenStream compile_error(Str message, SpanRange span) {
    // A token without its span, so that the table can be constexpr; the caller's span is added as
    // each leaf is pushed.
    struct Leaf {
        TokenKind kind;
        Str text;
        Spacing spacing;
    };
    // `::core::compile_error!`, every token at `span.first`.
    static constexpr Leaf kPath[] = {
        {TokenKind::Punct, ":"_s, Spacing::Joint}, {TokenKind::Punct, ":"_s, Spacing::Alone},
        {TokenKind::Ident, "core"_s, Spacing::Alone}, {TokenKind::Punct, ":"_s, Spacing::Joint},
        {TokenKind::Punct, ":"_s, Spacing::Alone},  {TokenKind::Ident, "compile_error"_s, Spacing::Alone},
        {TokenKind::Punct, "!"_s, Spacing::Alone},
    };
    TokenStream out;
    for (const Leaf& leaf : kPath) out.push_leaf(leaf.kind, leaf.text, span.first, leaf.spacing);
    // The literal must go between open() and close(), which is what places it inside the braces.
    out.open(Delimiter::Brace, span.last);
    out.push(Token::string_literal(message, span.last));
    out.close();
    return out;
}

}  // namespace quorbet::syntax
