// Building generated code. Fixed code is written as Rust text and gets the call-site
// span (or the span given to `quote_spanned`); interpolated tokens keep their own:
//
//     TokenStream impl = quote({"impl ::quorbet::FromMeta for", input.ident, "{", body, "}"});
//
// Text fragments need not be balanced on their own; the whole must be.
#pragma once

#include <initializer_list>

#include "base/str.hpp"
#include "base/string.hpp"
#include "syntax/token.hpp"

namespace quorbet::syntax {

class QuotePart;

class Quote {
public:
    Quote() = default;
    // Fixed text gets `span` instead of the call site.
    explicit Quote(Span span) : span_(span) {}

    // Rust source text, lexed; its tokens are new and get this builder's span.
    Quote& add(Str rust);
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
    friend TokenStream quote_spanned(Span span, std::initializer_list<QuotePart> parts);

    Span span_;
    TokenStream out_;
};

// One argument of `quote`: Rust text, or tokens to splice. It refers to the argument,
// which outlives the call. Implicit, so that a list of parts reads as the code it builds.
class QuotePart {
public:
    QuotePart(Str rust) : kind_(Kind::Rust), rust_(rust) {}
    QuotePart(const char* rust) : QuotePart(Str(rust)) {}
    QuotePart(const String& rust) : QuotePart(Str(rust)) {}
    QuotePart(const TokenStream& tokens) : kind_(Kind::Tokens), tokens_(&tokens) {}
    QuotePart(const Token& token) : kind_(Kind::Token), token_(&token) {}

    // Appends the part to `out`, Rust text with `span`.
    void append_to(TokenStream& out, Span span) const;

private:
    enum class Kind : unsigned char { Rust, Tokens, Token } kind_;
    union {
        Str rust_;
        const TokenStream* tokens_;
        const Token* token_;
    };
};

// Taking a list rather than a pack of arguments, they are compiled once, not once for
// every list of argument types: `quote({"impl", ident, "{", body, "}"})`.
[[nodiscard]] TokenStream quote(std::initializer_list<QuotePart> parts);
[[nodiscard]] TokenStream quote_spanned(Span span, std::initializer_list<QuotePart> parts);
// Appends the parts to `out` in place, without building a stream of its own, so a large
// body is never copied into the code around it. A call may leave groups open for a
// later one to close ("impl X {" ... "}"); the caller's whole must be balanced.
void quote_into(TokenStream& out, std::initializer_list<QuotePart> parts);
// `quote_into` with the fixed text at `span`.
void quote_spanned_into(TokenStream& out, Span span, std::initializer_list<QuotePart> parts);

}  // namespace quorbet::syntax
