// The quote builder: lexes template text and splices interpolated tokens.
#include "syntax/quote.hpp"

#include <utility>

#include "base/invariant.hpp"
#include "syntax/lexer.hpp"

namespace quorbet::syntax {

namespace {

// The text is lexed straight onto `out` (moved in and back, which costs nothing), so no
// fragment stream is built and freed for every piece of fixed code.
void append_rust(TokenStream& out, Str rust, Span span) {
    LexOptions options;
    options.span = span;
    // A piece such as "impl X {" leaves its group open in `out`, and a later piece closes it.
    options.allow_unbalanced = true;
    LexOutput lexed;
    lexed.tokens = std::move(out);
    lex_append(rust, options, lexed);
    out = std::move(lexed.tokens);
    if (lexed.error) {
        String message("bad code template `");
        message += rust;
        message += "`: ";
        message += lexed.error->message;
        invariant_failed(message.c_str());
    }
}

void append_token(TokenStream& out, const Token& token) {
    // A delimiter alone would open a group without its contents or close whichever group is
    // innermost, so groups must come in as a TokenStream.
    if (token.kind == TokenKind::Open || token.kind == TokenKind::Close) {
        invariant_failed("a lone delimiter token spliced into generated code");
    }
    out.push(token);
}

}  // namespace

Quote& Quote::add(Str rust) {
    append_rust(out_, rust, span_);
    return *this;
}

Quote& Quote::add(const TokenStream& tokens) {
    out_.append(tokens);
    return *this;
}

Quote& Quote::add(const Token& token) {
    append_token(out_, token);
    return *this;
}

Quote& Quote::ident(Str name) {
    out_.push_ident(name, span_);
    return *this;
}

Quote& Quote::string(Str value) {
    // The value is escaped and quoted here: `a"b` becomes the literal `"a\"b"`, so callers pass
    // the plain text.
    out_.push(Token::string_literal(value, span_));
    return *this;
}

void QuotePart::append_to(TokenStream& out, Span span) const {
    // `kind_` records which union member the constructor set; only that one may be read.
    switch (kind_) {
        case Kind::Rust: append_rust(out, rust_, span); return;
        case Kind::Tokens: out.append(*tokens_); return;
        case Kind::Token: append_token(out, *token_); return;
    }
}

void quote_into(TokenStream& out, std::initializer_list<QuotePart> parts) {
    quote_spanned_into(out, Span::call_site(), parts);
}

void quote_spanned_into(TokenStream& out, Span span, std::initializer_list<QuotePart> parts) {
    // Parts land in list order, and balance is not checked here, since a later call may close what
    // this one opened.
    for (const QuotePart& part : parts) part.append_to(out, span);
}

TokenStream quote_spanned(Span span, std::initializer_list<QuotePart> parts) {
    Quote q(span);
    // Writing to the builder's own stream lets `finish` check the balance once all parts are in.
    quote_spanned_into(q.out_, span, parts);
    return std::move(q).finish();
}

TokenStream quote(std::initializer_list<QuotePart> parts) {
    return quote_spanned(Span::call_site(), parts);
}

TokenStream Quote::finish() && {
    // Equal numbers of delimiters are not enough: a Close that came before any Open stays counted
    // as unmatched, even if an Open follows.
    if (!out_.balanced()) invariant_failed("unbalanced generated code");
    return std::move(out_);
}

}  // namespace quorbet::syntax
