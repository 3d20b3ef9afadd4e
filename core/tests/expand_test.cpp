// The expansion entry: the retired derive, the drivers' union rejection, and
// syntax errors at the offending token.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "error_test_support.hpp"
#include "expand.hpp"
#include "syntax/derive_input.hpp"
#include "syntax/lexer.hpp"
#include "base/vec.hpp"

namespace quorbet {
namespace {

using syntax::Span;
using syntax::TokenKind;
using syntax::TokenStream;

constexpr DeriveKind kWorking[] = {DeriveKind::FromMeta,      DeriveKind::FromAttributes,
                                   DeriveKind::FromDeriveInput, DeriveKind::FromField,
                                   DeriveKind::FromTypeParam,  DeriveKind::FromVariant};

TokenStream input(const std::string& src) {
    syntax::LexOptions o;
    o.positional = true;
    syntax::LexOutput out = syntax::lex(to_str(src), o);
    EXPECT_FALSE(out.error) << src;
    return std::move(out.tokens);
}

// One compile error as the engine emits it: message and the spans of its two ends.
struct Emitted {
    std::string message;  // the literal's source text, quotes included
    Span first;
    Span last;
};

// The compile errors an expansion starts with, up to the impl emitted after them.
quorbet::Vec<Emitted> compile_errors(const TokenStream& out) {
    quorbet::Vec<Emitted> found;
    for (std::size_t i = 0; i < out.size() && !out[i].is_ident("impl");) {
        // `::core::compile_error!{"msg"}` is 10 tokens, braces included.
        if (i + 9 >= out.size() || !out[i + 5].is_ident("compile_error") ||
            out[i + 8].kind != TokenKind::Literal) {
            ADD_FAILURE() << "not a compile error at token " << i << ": " << out.to_string();
            break;
        }
        found.push_back({to_std(out[i + 8].text), out[i].span, out[i + 7].span});
        i += 10;
    }
    return found;
}

TEST(Expand, FromMetaItemReportsItsReplacementWhateverTheInput) {
    const char* inputs[] = {"struct S { #[quorbet(nonsense = , ?! ?)] a: u8 }", "union U { a: u8 }",
                            "", "not an item at all )"};
    for (const char* src : inputs) {
        syntax::LexOptions o;
        o.positional = true;
        o.allow_unbalanced = true;
        const auto errs = compile_errors(expand(DeriveKind::FromMetaItem, syntax::lex(src, o).tokens));
        ASSERT_EQ(errs.size(), 1u) << src;
        EXPECT_EQ(errs[0].message, "\"quorbet::FromMetaItem has been replaced by quorbet::FromMeta\"");
        EXPECT_EQ(errs[0].first, Span::call_site());
        EXPECT_EQ(errs[0].last, Span::call_site());
    }
}

TEST(Expand, UnionIsRejectedByEveryWorkingDerive) {
    const TokenStream u = input("#[quorbet(anything)] pub(crate) union U<T: Copy> where T: Clone { a: T }");
    for (DeriveKind kind : kWorking) {
        const auto errs = compile_errors(expand(kind, u));
        ASSERT_EQ(errs.size(), 1u);
        EXPECT_EQ(errs[0].message, "\"Unions are not supported\"");
        EXPECT_EQ(errs[0].first, Span::call_site());
    }
}

TEST(Expand, ValidItemsOfEveryShape) {
    const struct {
        const char* src;
        bool from_meta_impl;  // else `FromMeta` abandons: a tuple of other than one field
        bool tuple;           // the node-reading derives have no names to build it by
    } items[] = {
        {"struct S;", true, false},
        {"struct S();", false, true},
        {"pub struct S(pub u8, #[quorbet(skip)] String);", false, true},
        {"struct S<T>(T) where T: Clone;", true, true},
        {"struct S where Self: Sized;", true, false},
        {"struct S<'a, T: 'a + ?Sized, const N: usize = 3> where T: Fn() -> u8 { a: &'a T }", true, false},
        {"/// docs\n#[quorbet(rename_all = \"snake_case\")] pub(in crate::a) struct S { a: u8 }", true, false},
        {"enum E { A, B(u8), C { x: Vec<Vec<u8>> } = 3 }", true, false},
        {"pub(crate) enum E<T> where T: Iterator<Item = u8> { A(T) }", true, false},
        {"struct r#S { r#type: u8 }", true, false},
    };
    for (const auto& item : items) {
        if (item.from_meta_impl) {
            const TokenStream out = expand(DeriveKind::FromMeta, input(item.src));
            ASSERT_FALSE(out.empty()) << item.src;
            EXPECT_TRUE(out[0].is_ident("impl")) << item.src;
            EXPECT_EQ(out.to_string().find("compile_error"), std::string::npos) << item.src;
        } else {
            EXPECT_ABANDON((void)expand(DeriveKind::FromMeta, input(item.src)), "Multi-field tuples are not supported");
        }
        // The node-reading derives read structs and reject each enum variant.
        const bool is_enum = std::string(item.src).find("enum") != std::string::npos;
        for (DeriveKind kind : {DeriveKind::FromField, DeriveKind::FromTypeParam, DeriveKind::FromVariant}) {
            if (item.tuple) {
                EXPECT_ABANDON((void)expand(kind, input(item.src)), "FieldsGen doesn't support tuples yet");
                continue;
            }
            const TokenStream out = expand(kind, input(item.src));
            ASSERT_FALSE(out.empty()) << item.src;
            if (is_enum) {
                for (const auto& e : compile_errors(out)) {
                    EXPECT_EQ(e.message, "\"Unexpected meta-item format `enum variant`\"") << item.src;
                }
            } else {
                EXPECT_TRUE(out[0].is_ident("impl")) << item.src;
            }
        }
    }
}

TEST(Expand, SyntaxErrorsPointAtTheOffendingToken) {
    const struct {
        const char* src;
        const char* message;
        std::uint32_t span;  // id of the token the error is at; 0 for the call site
    } cases[] = {
        {"fn f() {}", "\"expected `struct`, `enum`, or `union`\"", 1},
        {"struct", "\"unexpected end of input, expected identifier\"", 0},
        {"struct 5 {}", "\"expected identifier\"", 2},
        {"struct S", "\"unexpected end of input, expected `where`, parentheses, curly braces, or `;`\"", 0},
        {"enum E;", "\"expected `where` or curly braces\"", 3},
        {"struct S(u8)", "\"unexpected end of input, expected `where` or `;`\"", 0},
        {"struct S {} extra", "\"unexpected token\"", 4},
        {"# struct S;", "\"expected square brackets\"", 2},
        {"struct S<T {}", "\"expected `,` or `>`\"", 5},
        {"struct S { a: u8 b: u8 }", "\"expected `,`\"", 7},
        {"struct S { #[quorbet(a)] a u8 }", "\"expected `:`\"", 10},
        {"enum E { A(u8) = }", "\"unexpected end of input, expected an expression\"", 3},  // at the braces
    };
    for (const auto& c : cases) {
        const auto errs = compile_errors(expand(DeriveKind::FromMeta, input(c.src)));
        ASSERT_EQ(errs.size(), 1u) << c.src;
        EXPECT_EQ(errs[0].message, c.message) << c.src;
        EXPECT_EQ(errs[0].first, Span{c.span}) << c.src;
    }
}

// Editors hand derives half-typed code with its unmatched delimiters as punct tokens.
// Each `@` of the source stands for one, the next char of `strays`.
TokenStream with_stray_delimiters(const std::string& src, const std::string& strays) {
    const TokenStream lexed = input(src);
    TokenStream out;
    std::size_t next = 0;
    for (syntax::Token t : lexed.tokens()) {
        if (t.kind == TokenKind::Open) {
            out.open(t.delimiter, t.span);
        } else if (t.kind == TokenKind::Close) {
            out.close();
        } else {
            if (t.is_punct('@')) t.text = String(1, strays.at(next++));
            out.push(std::move(t));
        }
    }
    EXPECT_EQ(next, strays.size()) << src;
    return out;
}

TEST(Expand, UnmatchedDelimitersAreSyntaxErrorsAtThemselves) {
    const struct {
        const char* src;
        const char* strays;
        quorbet::Vec<std::pair<const char*, std::uint32_t>> errors;  // message, token id
    } cases[] = {
        {"struct S { a: u8 @ }", ")", {{"\"unexpected closing delimiter `)`\"", 7}}},
        {"@ struct S;", "}", {{"\"unexpected closing delimiter `}`\"", 1}}},
        {"struct S { #[quorbet(a @)] a: u8 }", "]", {{"\"unexpected closing delimiter `]`\"", 9}}},
        {"enum E { A = 1 @ }", "(", {{"\"unclosed delimiter `(`\"", 7}}},
        // An unclosed group arrives flattened: its opening delimiter, then its tokens.
        {"struct S @ a: u8, b: Vec<u8 @", "{]",
         {{"\"unclosed delimiter `{`\"", 3}, {"\"unexpected closing delimiter `]`\"", 13}}},
    };
    for (const auto& c : cases) {
        for (DeriveKind kind : kWorking) {
            const auto errs = compile_errors(expand(kind, with_stray_delimiters(c.src, c.strays)));
            ASSERT_EQ(errs.size(), c.errors.size()) << c.src;
            for (std::size_t i = 0; i < errs.size(); ++i) {
                EXPECT_EQ(errs[i].message, c.errors[i].first) << c.src;
                EXPECT_EQ(errs[i].first, Span{c.errors[i].second}) << c.src;
                EXPECT_EQ(errs[i].last, Span{c.errors[i].second}) << c.src;
            }
        }
    }
}

// Inputs that rustc refuses itself, and still hands to derives: every derive expands
// to nothing, so the user sees rustc's error alone. Their neighbours still expand.
TEST(Expand, InputsRustcReportsItselfExpandToNothing) {
    const char* refused[] = {
        "struct S { _: u8, b: u8 }",           // a field without a name
        "enum E { A, B { _: u8 } }",            // in a variant
        "union U { _: u8 }",
        "struct S { _: struct { a: u8 } }",     // an anonymous struct
        "struct S { a: Foo(u8) }",              // parenthesized arguments on a type
        "struct S { a: Vec<a::Foo()> }",
        "struct S<T = Foo(u8)>(T);",
    };
    for (const char* src : refused) {
        for (DeriveKind kind : kWorking) {
            EXPECT_EQ(expand(kind, input(src)).size(), 0u) << src;
        }
    }
    const char* accepted[] = {
        "struct S { a: Box<dyn Fn(u8) -> u8> }",
        "struct S { a: Box<Fn(u8) + Send> }",  // a bare trait object (edition 2015)
        "struct S<F: FnMut()> { a: <F as FnOnce()>::Output }",
        "struct S { a: u8, b_: u8 }",
    };
    for (const char* src : accepted) {
        const TokenStream out = expand(DeriveKind::FromMeta, input(src));
        ASSERT_GT(out.size(), 0u) << src;
        EXPECT_TRUE(out[0].is_ident("impl")) << src << ": " << out.to_string();
    }
}

TEST(Expand, NestingBeyondTheLimitIsReportedAtTheFirstTooDeepGroup) {
    for (std::size_t depth : {syntax::kMaxNesting, syntax::kMaxNesting + 1, std::size_t{100000}}) {
        std::string src = "struct S { #[other";
        // The braces and the brackets are two levels; the parens make up the rest.
        for (std::size_t i = 0; i < depth - 2; ++i) src += '(';
        for (std::size_t i = 0; i < depth - 2; ++i) src += ')';
        src += "] a: u8 }";
        const TokenStream out = expand(DeriveKind::FromMeta, input(src));
        if (depth <= syntax::kMaxNesting) {
            EXPECT_EQ(out.to_string().find("nested more than"), std::string::npos) << depth;
            continue;
        }
        const auto errs = compile_errors(out);
        ASSERT_EQ(errs.size(), 1u);
        EXPECT_EQ(errs[0].message,
                  "\"quorbet: groups nested more than 256 levels deep are not supported\"");
        // Tokens: struct S { # [ other ( ...: paren k is at depth k + 2 and has
        // id 6 + k, so the first group past the limit is paren 255.
        EXPECT_EQ(errs[0].first, Span{6 + 255});
    }
}

}  // namespace
}  // namespace quorbet
