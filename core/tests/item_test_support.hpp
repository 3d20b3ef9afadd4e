// Helpers for the item-grammar tests: source text to tokens with positional spans
// (token k has span k), invisible groups written as ⟦...⟧, and exact comparison.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "string_print.hpp"
#include "syntax/attr.hpp"
#include "syntax/cursor.hpp"
#include "syntax/lexer.hpp"
#include "syntax/token.hpp"

namespace quorbet::syntax::item_testing {

inline constexpr std::string_view kOpenMark = "\xE2\x9F\xA6";   // ⟦
inline constexpr std::string_view kCloseMark = "\xE2\x9F\xA7";  // ⟧

// Renumbers every token but Close from 1 in order, spans and origins alike, as
// the bridge numbers a derive's input.
inline TokenStream renumber(const TokenStream& in) {
    TokenStream out;
    std::uint32_t id = 0;
    for (const Token& t : in.tokens()) {
        if (t.kind == TokenKind::Close) {
            out.close();
            continue;
        }
        Token copy = t;
        copy.span = Span{++id};
        copy.origin = id;
        out.push(std::move(copy));
    }
    return out;
}

// Lexes `src`; ⟦ and ⟧ open and close an invisible group, as macro_rules! puts
// around a `$x:ty`, `$v:vis` or `$m:meta` fragment.
inline TokenStream lex_marked(std::string_view src) {
    TokenStream joined;
    LexOptions options;
    options.allow_unbalanced = true;
    std::size_t at = 0;
    while (at <= src.size()) {
        const std::size_t open = src.find(kOpenMark, at);
        const std::size_t close = src.find(kCloseMark, at);
        const std::size_t next = std::min(open, close);
        LexOutput piece = lex(to_str(src.substr(at, next == std::string_view::npos ? src.size() - at : next - at)), options);
        EXPECT_FALSE(piece.error) << src;
        joined.append(std::move(piece.tokens));
        if (next == std::string_view::npos) break;
        if (next == open) {
            joined.open(Delimiter::None, Span::call_site());
        } else {
            joined.close();
        }
        at = next + kOpenMark.size();
    }
    EXPECT_TRUE(joined.balanced()) << src;
    return renumber(joined);
}

// Token streams equal in every field, the input ids included: printing a node
// must reproduce its tokens as copies of the input.
inline ::testing::AssertionResult exactly_equal(const TokenStream& a, const TokenStream& b) {
    if (a != b) return ::testing::AssertionFailure() << "`" << a.to_string() << "` vs `" << b.to_string() << "`";
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].origin != b[i].origin) return ::testing::AssertionFailure() << "origin differs at " << i;
    return ::testing::AssertionSuccess();
}

// Tokens [begin, end) of a stream, as trees.
inline TokenStream slice(const TokenStream& s, std::size_t begin, std::size_t end) {
    TokenStream out;
    for (std::size_t i = begin; i < end; i = s.next_tree(i)) out.append_tree(s, i);
    return out;
}

template <class Node>
std::string text_of(const Node& node) {
    TokenStream out;
    to_tokens(node, out);
    return to_std(compact_text(out));
}

// The outer attributes at the cursor, in a list of their own.
inline Vec<AttributeNode> outer_attrs(Cursor& c) {
    Vec<AttributeNode> attrs;
    parse_outer_attrs(c, attrs);
    return attrs;
}

}  // namespace quorbet::syntax::item_testing
