// Golden-test support for the node-reading derives: running a derive on source text,
// comparing its output token by token with expected code, and the expected text of
// the shared pieces (field declarations, arms, the attribute walk).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "expand.hpp"
#include "syntax/lexer.hpp"
#include "syntax/token.hpp"

namespace quorbet::node_golden {

using syntax::Token;
using syntax::TokenKind;
using syntax::TokenStream;

// The declaration as the bridge hands it over: token k has span k and origin k.
inline TokenStream lex_input(const std::string& src) {
    syntax::LexOptions options;
    options.positional = true;
    syntax::LexOutput out = syntax::lex(src, options);
    EXPECT_FALSE(out.error) << src;
    return std::move(out.tokens);
}

// Expected code, written with a space between tokens as Rust source; `>>` is one
// joint pair, `> >` two separate tokens.
inline TokenStream lex_expected(const std::string& text) {
    syntax::LexOutput out = syntax::lex(text);
    EXPECT_FALSE(out.error) << text;
    return std::move(out.tokens);
}

// Every token at an input span is a copy of that input token, or was made from the
// string literal there; every other token is at the call site with no origin.
inline void expect_faithful_copies(const TokenStream& out, const TokenStream& input) {
    std::vector<Token> ids(1);
    for (const Token& t : input.tokens()) {
        if (t.kind != TokenKind::Close) ids.push_back(t);
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        const Token& t = out[i];
        if (t.kind == TokenKind::Close) continue;
        if (t.span.is_call_site()) {
            EXPECT_EQ(t.origin, 0u) << "token " << i << " `" << t.display_text() << "`";
            continue;
        }
        ASSERT_LT(t.span.id, ids.size()) << "token " << i;
        const Token& source = ids[t.span.id];
        const bool same = t.kind == source.kind && t.text == source.text && t.raw == source.raw;
        // A token with an origin is sent back as that input token itself.
        if (t.origin != 0) {
            EXPECT_EQ(t.origin, t.span.id) << "token " << i;
        }
        EXPECT_TRUE(same || (t.origin == 0 && source.kind == TokenKind::Literal))
            << "token " << i << " `" << t.display_text() << "` has the span of `" << source.display_text() << "`";
    }
}

// Same tokens as `expected`: kind, text, delimiter, and the spacing of every
// punctuation made at the call site (the user's own keep the spacing they had).
inline void expect_tokens(const TokenStream& actual, const std::string& expected) {
    const TokenStream want = lex_expected(expected);
    const std::string both = "\n  emitted:  " + actual.to_string() + "\n  expected: " + want.to_string();
    for (std::size_t i = 0; i < actual.size() && i < want.size(); ++i) {
        const Token& a = actual[i];
        const Token& w = want[i];
        const bool spacing_differs = a.span.is_call_site() && a.kind == TokenKind::Punct && a.spacing != w.spacing;
        if (a.kind != w.kind || a.text != w.text || a.raw != w.raw || a.delimiter != w.delimiter || spacing_differs) {
            ADD_FAILURE() << "token " << i << " is `" << a.display_text() << "` where `" << w.display_text()
                          << "` belongs" << (spacing_differs ? " (spacing differs)" : "") << both;
            return;
        }
    }
    EXPECT_EQ(actual.size(), want.size()) << both;
}

inline TokenStream expand_checked(DeriveKind kind, const std::string& src) {
    const TokenStream input = lex_input(src);
    TokenStream out = expand(kind, input);
    expect_faithful_copies(out, input);
    return out;
}

// `text@span` of every token with a span other than the call site, in order.
inline std::string spanned_tokens(const TokenStream& out) {
    std::string list;
    for (const Token& t : out.tokens()) {
        if (t.kind == TokenKind::Close || t.span.is_call_site()) continue;
        if (!list.empty()) list += ' ';
        list += t.display_text() + "@" + std::to_string(t.span.id);
    }
    return list;
}

// The pieces of a field list's code.

inline const std::string kDeclareErrors = "let mut __errors = ::quorbet::export::Vec::new ( ) ;";
inline const std::string kCheckErrors =
    "if ! __errors . is_empty ( ) { return ::quorbet::export::Err ( ::quorbet::Error::multiple ( __errors ) ) ; }";
inline const std::string kFromMeta = "::quorbet::FromMeta::from_meta ( __inner )";
inline const std::string kTraitDefault = "::quorbet::export::Default::default ( )";

inline std::string declaration(const std::string& ident, const std::string& ty, bool mut) {
    return "let " + std::string(mut ? "mut " : "") + ident + " : ( bool , ::quorbet::export::Option < " + ty +
           " > ) = ( false , None ) ;";
}

// The arm of a field read once, converted by `from_meta`.
inline std::string arm(const std::string& name, const std::string& ident) {
    const std::string lit = "\"" + name + "\"";
    return lit + " => { if ! " + ident + " . 0 { match " + kFromMeta +
           " . map_err ( | e | e . with_span ( & __inner ) . at ( " + lit + " ) ) { "
           "::quorbet::export::Ok ( __val ) => { " + ident + " = ( true , ::quorbet::export::Some ( __val ) ) ; } "
           "::quorbet::export::Err ( __err ) => { " + ident + " = ( true , None ) ; __errors . push ( __err ) ; } "
           "} } else { __errors . push ( ::quorbet::Error::duplicate_field ( " + lit +
           " ) . with_span ( & __inner ) ) ; } }";
}

inline std::string unknown_with_alts(const std::string& names) {
    return "__other => { __errors . push ( ::quorbet::Error::unknown_field_with_alts ( __other , & [ " + names +
           " ] ) . with_span ( __inner ) ) ; }";
}

inline const std::string kUnknownNoAlts =
    "__other => { __errors . push ( ::quorbet::Error::unknown_field ( __other ) . with_span ( __inner ) ) ; }";

// The field loop over `__items`.
inline std::string field_loop(const std::string& arms, const std::string& unknown) {
    return "for __item in __items { if let ::quorbet::syntax::NestedNode::Meta ( ref __inner ) = * __item { "
           "let __name = ::quorbet::util::path_to_string ( __inner . path ( ) ) ; match __name . as_str ( ) { " +
           arms + " " + unknown + " } } }";
}

inline std::string check_missing(const std::string& name, const std::string& ident) {
    return "if ! " + ident + " . 0 { __errors . push ( ::quorbet::Error::missing_field ( \"" + name + "\" ) ) ; }";
}

inline std::string init_required(const std::string& ident) {
    return ident + " : " + ident +
           " . 1 . expect ( \"Uninitialized fields without defaults were already checked\" )";
}

inline std::string init_with_default(const std::string& ident, const std::string& fallback) {
    return ident + " : match " + ident + " . 1 { ::quorbet::export::Some ( __val ) => __val , " +
           "::quorbet::export::None => " + fallback + " , }";
}

// The attribute walk.

inline const std::string kFwdPush = "__fwd_attrs . push ( __attr . clone ( ) )";
inline const std::string kEmptyFwdAttrs =
    "let __fwd_attrs : ::quorbet::export::Vec < ::quorbet::syntax::AttributeNode > = vec ! [ ] ;";

// The parse arm: `names` is the `"a" | "b"` alternatives, `loop` the field loop.
inline std::string parse_arm(const std::string& names, const std::string& loop) {
    return names + " => { match ::quorbet::util::parse_attribute_to_meta_list ( __attr ) {"
                   " ::quorbet::export::Ok ( __data ) => { if __data . nested . is_empty ( ) { continue ; }"
                   " let __items = & __data . nested ; " +
           loop + " } ::quorbet::export::Err ( __err ) => { __errors . push ( __err ) ; } } }";
}

// The loop over the attributes after the declarations.
inline std::string walk(const std::string& accessor, const std::string& arms) {
    return "use ::quorbet::EmitTokens ;"
           " let mut __fwd_attrs : ::quorbet::export::Vec < ::quorbet::syntax::AttributeNode > = vec ! [ ] ;"
           " for __attr in " +
           accessor +
           " { match ::quorbet::export::ToString::to_string ( & __attr . path ( ) . clone ( ) . into_tokens ( ) )"
           " . as_str ( ) { " +
           arms + " } }";
}

}  // namespace quorbet::node_golden
