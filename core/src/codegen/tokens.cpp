// Emitting string literals and the unknown-keyword error.
#include "codegen/tokens.hpp"

#include "syntax/quote.hpp"

namespace quorbet::codegen {

// Lets the generators write Rust as a chain of pieces, each appended to `out` at once. Plain text
// is lexed into tokens, whereas `StringLit` and `FieldLocal` each push one finished token, so a
// name from the user's input is not read as code. The helpers for lists, patterns and errors are
// built from these operators and add a separator only between two items.
syntax::TokenStream& operator<<(syntax::TokenStream& out, const char* rust) {
    syntax::quote_into(out, {rust});
    return out;
}

syntax::TokenStream& operator<<(syntax::TokenStream& out, Str rust) {
    syntax::quote_into(out, {rust});
    return out;
}

syntax::TokenStream& operator<<(syntax::TokenStream& out, const syntax::Token& token) {
    syntax::quote_into(out, {token});
    return out;
}

syntax::TokenStream& operator<<(syntax::TokenStream& out, const syntax::TokenStream& tokens) {
    out.append(tokens);
    return out;
}

void spanned(syntax::TokenStream& out, syntax::Span span, Str rust) {
    syntax::quote_spanned_into(out, span, {rust});
}

syntax::TokenStream& operator<<(syntax::TokenStream& out, StringLit lit) {
    out.push(syntax::Token::string_literal(lit.text, syntax::Span::call_site()));
    return out;
}

syntax::TokenStream& operator<<(syntax::TokenStream& out, FieldLocal local) {
    // A field named `bounds` gives `__field_bounds`; declaration and use must both go through here
    // to agree.
    out.push_ident("__field_" + local.ident.token.text, syntax::Span::call_site());
    return out;
}

void string_literals(const Vec<String>& texts, char separator, syntax::TokenStream& out) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) out.push_punct(separator, syntax::Spacing::Alone, syntax::Span::call_site());
        out << StringLit{texts[i]};
    }
}

void key_pattern(const model::Keys& member, syntax::TokenStream& out) {
    // The name always comes first, so each alias can be preceded by `|` without a check for the
    // first item.
    out << StringLit{member.name_in_attr()};
    for (const model::Alias& alias : member.aliases) {
        out.push_punct('|', syntax::Spacing::Alone, syntax::Span::call_site());
        out << StringLit{alias.name};
    }
}

void unknown_keyword_error(const Vec<String>& known, syntax::TokenStream& out) {
    // Both forms read `__other`, which the match arm around them must bind.
    if (known.empty()) {
        out << "::quorbet::Error::unknown_field ( __other )";
        return;
    }
    out << "::quorbet::Error::unknown_field_with_alts ( __other , & [";
    string_literals(known, ',', out);
    out << "] )";
}

}  // namespace quorbet::codegen
