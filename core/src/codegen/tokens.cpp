// Emitting string literals and the unknown-keyword error.
#include "codegen/tokens.hpp"

#include "syntax/quote.hpp"

namespace quorbet::codegen {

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

void string_literal(Str text, syntax::TokenStream& out) {
    out.push(syntax::Token::string_literal(text, syntax::Span::call_site()));
}

void string_literals(const Vec<String>& texts, char separator, syntax::TokenStream& out) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) out.push_punct(separator, syntax::Spacing::Alone, syntax::Span::call_site());
        string_literal(texts[i], out);
    }
}

void key_pattern(const model::Keys& member, syntax::TokenStream& out) {
    string_literal(member.name_in_attr(), out);
    for (const model::Alias& alias : member.aliases) {
        out.push_punct('|', syntax::Spacing::Alone, syntax::Span::call_site());
        string_literal(alias.name, out);
    }
}

void unknown_keyword_error(const Vec<String>& known, syntax::TokenStream& out) {
    if (known.empty()) {
        out << "::quorbet::Error::unknown_field ( __other )";
        return;
    }
    out << "::quorbet::Error::unknown_field_with_alts ( __other , & [";
    string_literals(known, ',', out);
    out << "] )";
}

}  // namespace quorbet::codegen
