// Emitting string literals and the unknown-keyword error.
#include "codegen/tokens.hpp"

#include "syntax/quote.hpp"

namespace quorbet::codegen {

syntax::TokenStream string_literal(Str text) {
    syntax::Quote q;
    q.string(text);
    return std::move(q).finish();
}

syntax::TokenStream string_literals(const Vec<String>& texts, Str separator) {
    syntax::Quote q;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) q.add(separator);
        q.string(texts[i]);
    }
    return std::move(q).finish();
}

syntax::TokenStream key_pattern(Str name, const Vec<String>& aliases) {
    syntax::Quote q;
    q.string(name);
    for (const String& alias : aliases) q.add("|").string(alias);
    return std::move(q).finish();
}

syntax::TokenStream unknown_keyword_error(const Vec<String>& known) {
    if (known.empty()) return syntax::quote({"::quorbet::Error::unknown_field ( __other )"});
    return syntax::quote({"::quorbet::Error::unknown_field_with_alts ( __other , & [", string_literals(known, ","),
                          "] )"});
}

}  // namespace quorbet::codegen
