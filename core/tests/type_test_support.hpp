// Helpers for the type-grammar tests: source text to tokens (token k gets span k),
// and `__G( ... )` markers turned into invisible groups.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "string_print.hpp"
#include "syntax/lexer.hpp"
#include "syntax/token.hpp"

namespace quorbet::syntax::type_testing {

inline TokenStream lexed(std::string_view text, bool positional = true) {
    LexOptions options;
    options.positional = positional;
    LexOutput out = lex(to_str(text), options);
    EXPECT_FALSE(out.error) << text;
    return std::move(out.tokens);
}

// The tokens [begin, end) of `in`, with each `__G( ... )` made an invisible group,
// the kind `macro_rules!` puts around a `$x:expr` or `$x:ty` fragment.
inline TokenStream with_groups(const TokenStream& in, std::size_t begin, std::size_t end) {
    TokenStream out;
    for (std::size_t i = begin; i < end; i = in.next_tree(i)) {
        const Token& t = in[i];
        const bool marker =
            t.is_ident("__G") && i + 1 < end && in[i + 1].is_open(Delimiter::Parenthesis);
        if (!marker && t.kind != TokenKind::Open) {
            out.push(t);
            continue;
        }
        const std::size_t open = marker ? i + 1 : i;
        out.open(marker ? Delimiter::None : t.delimiter, in[open].span);
        out.append(with_groups(in, open + 1, open + in[open].match));
        out.close();
        if (marker) i = open;
    }
    return out;
}

inline TokenStream with_groups(std::string_view text) {
    const TokenStream plain = lexed(text);
    return with_groups(plain, 0, plain.size());
}

}  // namespace quorbet::syntax::type_testing
