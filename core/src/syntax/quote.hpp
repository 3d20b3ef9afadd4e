// Building generated code. Fixed code is written as Rust text and gets the call-site
// span (or the span given to `quote_spanned`); interpolated tokens keep their own:
//
//     TokenStream impl = quote("impl ::quorbet::FromMeta for", input.ident, "{", body, "}");
//
// Text fragments need not be balanced on their own; the whole must be.
#pragma once

#include "str.hpp"
#include "string.hpp"
#include "syntax/token.hpp"

namespace quorbet::syntax {

class Quote {
public:
    Quote() = default;
    // Fixed text gets `span` instead of the call site.
    explicit Quote(Span span) : span_(span) {}

    // Rust source text, lexed; its tokens are new and get this builder's span.
    Quote& add(Str rust);
    Quote& add(const char* rust) { return add(Str(rust)); }
    Quote& add(const String& rust) { return add(Str(rust)); }
    // Interpolated tokens, kept exactly (spans, and copies of input stay copies).
    Quote& add(const TokenStream& tokens);
    Quote& add(const Token& token);

    // A new identifier or string literal with this builder's span.
    Quote& ident(Str name);
    Quote& string(Str value);

    // The finished stream; a stream with unclosed groups abandons the expansion,
    // since it can only come from a broken template.
    [[nodiscard]] TokenStream finish() &&;

private:
    Span span_;
    TokenStream out_;
};

template <class... Parts>
[[nodiscard]] TokenStream quote(const Parts&... parts) {
    Quote q;
    (q.add(parts), ...);
    return std::move(q).finish();
}

template <class... Parts>
[[nodiscard]] TokenStream quote_spanned(Span span, const Parts&... parts) {
    Quote q(span);
    (q.add(parts), ...);
    return std::move(q).finish();
}

}  // namespace quorbet::syntax
