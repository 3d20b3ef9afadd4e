// Golden-test support for the derives: running a derive on source text, comparing its
// output token by token with expected code, and the expected text of the shared pieces
// (field declarations, arms, the field loop, the attribute walk).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "expand.hpp"
#include "string_print.hpp"
#include "syntax/lexer.hpp"
#include "syntax/token.hpp"
#include "base/vec.hpp"

namespace quorbet::golden {

using syntax::Token;
using syntax::TokenKind;
using syntax::TokenStream;

// The declaration as the bridge hands it over: token k has span k and origin k.
inline TokenStream lex_input(const std::string& src) {
    syntax::LexOptions options;
    options.positional = true;
    syntax::LexOutput out = syntax::lex(to_str(src), options);
    EXPECT_FALSE(out.error) << src;
    return std::move(out.tokens);
}

// Expected code, written with a space between tokens as Rust source; `>>` is one
// joint pair, `> >` two separate tokens.
inline TokenStream lex_expected(const std::string& text) {
    syntax::LexOutput out = syntax::lex(to_str(text));
    EXPECT_FALSE(out.error) << text;
    return std::move(out.tokens);
}

// Input token k (k > 0) as positional lexing numbers it: every token but Close.
inline quorbet::Vec<Token> by_id(const TokenStream& input) {
    quorbet::Vec<Token> tokens(1);
    for (const Token& t : input.tokens()) {
        if (t.kind != TokenKind::Close) tokens.push_back(t);
    }
    return tokens;
}

// A token with an origin is sent back as the input token itself, so its origin must
// name it and its text be that token's. A made token has no origin: it is at the call
// site, at an input span that it borrows (a path parsed from the string "f"), or at the
// call site placed at an input token (fixed code that rustc reports at a field).
inline void expect_faithful_copies(const TokenStream& out, const TokenStream& input) {
    const quorbet::Vec<Token> ids = by_id(input);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const Token& t = out[i];
        if (t.kind == TokenKind::Close) continue;
        if (t.span.is_call_site() || t.span.is_placed()) {
            EXPECT_EQ(t.origin, 0u) << "token " << i << " `" << t.display_text() << "`";
            EXPECT_LT(t.span.input_id(), ids.size()) << "token " << i;
            continue;
        }
        ASSERT_LT(t.span.id, ids.size()) << "token " << i;
        const Token& source = ids[t.span.id];
        const bool same = t.kind == source.kind && t.text == source.text && t.raw == source.raw;
        if (t.origin != 0) {
            EXPECT_EQ(t.origin, t.span.id) << "token " << i;
            EXPECT_TRUE(same) << "token " << i << " `" << t.display_text() << "` claims input `"
                              << source.display_text() << "`";
        }
    }
}

// Same tokens as `expected`: kind, text and delimiter, and the spacing of every
// punctuation made at the call site. The user's own tokens keep the spacing they
// were written with (a copied `>` before `,` stays joint), so theirs is not compared.
inline void expect_tokens(const TokenStream& actual, const std::string& expected) {
    const TokenStream want = lex_expected(expected);
    const std::string both =
        "\n  emitted:  " + to_std(actual.to_string()) + "\n  expected: " + to_std(want.to_string());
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

// Runs derive `kind` on `src` and checks that every token it copied is faithful.
inline TokenStream expand_checked(DeriveKind kind, const std::string& src) {
    const TokenStream input = lex_input(src);
    TokenStream out = expand(kind, input);
    expect_faithful_copies(out, input);
    return out;
}

// The top-level `impl` items of an expansion, in order.
inline quorbet::Vec<TokenStream> impls_of(const TokenStream& out) {
    quorbet::Vec<TokenStream> impls;
    for (std::size_t i = 0; i < out.size(); i = out.next_tree(i)) {
        if (out[i].is_ident("impl") || impls.empty()) impls.emplace_back();
        impls.back().append_tree(out, i);
    }
    return impls;
}

// The emitted tokens before the first impl's body: `impl <...> Trait for Ident <...> where ...`.
inline TokenStream header_of(const TokenStream& out) {
    const TokenStream first = impls_of(out).front();
    TokenStream header;
    for (std::size_t i = 0; i < first.size() && first.next_tree(i) != first.size(); i = first.next_tree(i)) {
        header.append_tree(first, i);
    }
    return header;
}

// `text@span` of every token with a span other than the call site, in order;
// `text~span` for the call site placed at input token `span`.
inline std::string spanned_tokens(const TokenStream& out) {
    std::string list;
    for (const Token& t : out.tokens()) {
        if (t.kind == TokenKind::Close || t.span.is_call_site()) continue;
        if (!list.empty()) list += ' ';
        list += to_std(t.display_text()) + (t.span.is_placed() ? "~" : "@") + std::to_string(t.span.input_id());
    }
    return list;
}

// The pieces of a field list's code.

inline const std::string kDeclareErrors = "let mut __errors = ::quorbet::export::Vec::new ( ) ;";
inline const std::string kCheckErrors =
    "if ! __errors . is_empty ( ) { return ::quorbet::export::Err ( ::quorbet::Error::multiple ( __errors ) ) ; }";
inline const std::string kFromMeta = "::quorbet::FromMeta::from_meta ( __inner )";
inline const std::string kTraitDefault = "::quorbet::export::Default::default ( )";

// The local that gathers field `ident`'s value (`r#type` gathers into `__field_type`).
inline std::string local(const std::string& ident) {
    return "__field_" + (ident.rfind("r#", 0) == 0 ? ident.substr(2) : ident);
}

inline std::string declaration(const std::string& ident, const std::string& ty, bool mut = true) {
    return "let " + std::string(mut ? "mut " : "") + local(ident) + " : ( ::quorbet::export::bool , " +
           "::quorbet::export::Option < " + ty + " > ) = ( false , ::quorbet::export::None ) ;";
}

// The block of a field read once: marked read by its first item, converted by `convert`,
// its error spanned at `source` and located at `location`; a second item names `dup`.
inline std::string read_once(const std::string& var, const std::string& convert, const std::string& dup,
                             const std::string& source, const std::string& location) {
    return "if ::quorbet::util::first_read ( & mut " + var + " . 0 , " + dup + " , " + source +
           " , & mut __errors ) { match " + convert + " { ::quorbet::export::Ok ( __val ) => " + var +
           " . 1 = ::quorbet::export::Some ( __val ) , ::quorbet::export::Err ( __e ) => __errors . push ("
           " ::quorbet::util::field_error ( __e , " + source + " , " + location + " ) ) , } }";
}

// The block of a `multiple` field: each item converted by `convert` and pushed, its
// error spanned at `source` and located at the key and the item's index.
inline std::string read_each(const std::string& var, const std::string& convert, const std::string& name,
                             const std::string& source) {
    return "let __len = " + var + " . len ( ) ; match " + convert + " { ::quorbet::export::Ok ( __val ) => { " + var +
           " . push ( __val ) } ::quorbet::export::Err ( __e ) => { __errors . push ( ::quorbet::util::field_error ("
           " __e , " + source + " , & ::quorbet::export::format ! ( \"{}[{}]\" , \"" + name + "\" , __len ) ) ) } }";
}

// The arm of a field that is read once; `convert` is the conversion call.
inline std::string arm(const std::string& name, const std::string& ident, const std::string& convert = kFromMeta) {
    const std::string lit = "\"" + name + "\"";
    return lit + " => { " + read_once(local(ident), convert, lit, "& __inner", lit) + " }";
}

inline std::string unknown_with_alts(const std::string& names) {
    return "__other => { __errors . push ( ::quorbet::Error::unknown_field_with_alts ( __other , & [ " + names +
           " ] ) . with_span ( __inner ) ) ; }";
}

inline const std::string kUnknownNoAlts =
    "__other => { __errors . push ( ::quorbet::Error::unknown_field ( __other ) . with_span ( __inner ) ) ; }";

// The head of the field loop over `__items`, up to the opening of its `match`.
inline const std::string kLoopHead =
    "for __item in __items { if let ::quorbet::syntax::NestedNode::Meta ( ref __inner ) = * __item { "
    "let __name = ::quorbet::util::PathName::of ( __inner . path ( ) ) ; match __name . as_str ( ) {";

// The end of the field loop after the fallback arm: a literal or expression item is
// an error at the item.
inline const std::string kLoopTail = "} } else { __errors . push ( ::quorbet::util::unexpected_item ( __item ) ) ; } }";

// The whole field loop over `__items`.
inline std::string field_loop(const std::string& arms, const std::string& unknown) {
    return kLoopHead + " " + arms + " " + unknown + " " + kLoopTail;
}

// `at` spans the error: ` . with_span ( __nested )`.
inline std::string check_missing(const std::string& name, const std::string& ident, const std::string& at = "") {
    if (at.empty()) return "::quorbet::util::require ( " + local(ident) + " . 0 , \"" + name + "\" , & mut __errors ) ;";
    return "if ! " + local(ident) + " . 0 { __errors . push ( ::quorbet::Error::missing_field ( \"" + name + "\" )" +
           at + " ) ; }";
}

// A node reader's missing-field check: after a walk that parses, guarded by `__broken` and
// spanned at the first attribute read; then at the node's identifier (`node`, empty
// where the node has none).
inline std::string node_missing(const std::string& name, const std::string& ident, bool walked,
                                const std::string& node) {
    return "if ! " + local(ident) + " . 0 " + (walked ? "&& ! __broken " : "") +
           "{ __errors . push ( ::quorbet::Error::missing_field ( \"" + name + "\" )" +
           (walked ? " . with_span ( & __first )" : "") + (node.empty() ? "" : " . with_span ( & " + node + " )") +
           " ) ; }";
}

inline std::string init_required(const std::string& ident) {
    return ident + " : " + local(ident) +
           " . 1 . expect ( \"Uninitialized fields without defaults were already checked\" )";
}

inline std::string init_with_default(const std::string& ident, const std::string& fallback) {
    return ident + " : match " + local(ident) + " . 1 { ::quorbet::export::Some ( __val ) => __val , " +
           "::quorbet::export::None => " + fallback + " , }";
}

// The attribute walk.

inline const std::string kFwdPush = "__fwd_attrs . push ( __attr . clone ( ) )";
inline const std::string kEmptyFwdAttrs =
    "let __fwd_attrs : ::quorbet::export::Vec < ::quorbet::syntax::AttributeNode > = ::quorbet::export::Vec::new ( ) ;";

// Declared before the walk of a struct with a required field.
inline const std::string kTracking = "let mut __first = ::quorbet::export::None ; let mut __broken = false ;";

// The parse arm: `names` is the `"a" | "b"` alternatives, `loop` the field loop. With
// `tracks`, it keeps the first attribute read and marks an attribute whose items fail.
inline std::string parse_arm(const std::string& names, const std::string& loop, bool tracks = false) {
    return names + " => { " + (tracks ? "__first . get_or_insert ( __attr ) ; " : "") +
           "match ::quorbet::util::parse_attribute_items ( __attr ) {"
           " ::quorbet::export::Ok ( __data ) => { if __data . is_empty ( ) { continue ; }"
           " let __items = & __data ; " +
           loop + " } ::quorbet::export::Err ( __err ) => { __errors . push ( __err ) ; " +
           (tracks ? "__broken = true ; " : "") + "} } }";
}

// The loop over the attributes after the declarations.
inline std::string walk(const std::string& accessor, const std::string& arms) {
    return "let mut __fwd_attrs : ::quorbet::export::Vec < ::quorbet::syntax::AttributeNode > ="
           " ::quorbet::export::Vec::new ( ) ;"
           " for __attr in " +
           accessor +
           " { match ::quorbet::util::PathName::of ( __attr . path ( ) ) . as_str ( ) { " +
           arms + " } }";
}

}  // namespace quorbet::golden
