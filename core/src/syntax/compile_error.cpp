// Compile-error invocations; the one token shape every reported problem takes.
#include "syntax/compile_error.hpp"

namespace quorbet::syntax {

TokenStream compile_error(Str message, SpanRange span) {
    TokenStream out;
    out.push_punct(':', Spacing::Joint, span.first);
    out.push_punct(':', Spacing::Alone, span.first);
    out.push_ident("core", span.first);
    out.push_punct(':', Spacing::Joint, span.first);
    out.push_punct(':', Spacing::Alone, span.first);
    out.push_ident("compile_error", span.first);
    out.push_punct('!', Spacing::Alone, span.first);
    out.open(Delimiter::Brace, span.last);
    out.push(Token::string_literal(message, span.last));
    out.close();
    return out;
}

}  // namespace quorbet::syntax
