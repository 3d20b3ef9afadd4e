// Test support for the error model: access to the kinds the engine never builds,
// a reader of emitted compile errors, and an assertion on abandonment messages.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "base/abandon.hpp"
#include "error/debug_print.hpp"
#include "error/mod.hpp"
#include "base/maybe.hpp"
#include "string_print.hpp"
#include "syntax/lit.hpp"
#include "syntax/token.hpp"
#include "base/vec.hpp"

namespace quorbet::error {

struct ErrorTestAccess {
    // An error of any kind, as the runtime library builds them.
    static Error make(ErrorKind kind) { return Error(std::move(kind)); }
    static Error with_locations(Error error, quorbet::Vec<String> locations) {
        error.locations_ = std::move(locations);
        return error;
    }
};

}  // namespace quorbet::error

namespace quorbet::test {

// One `::core::compile_error!{"message"}` read back from emitted tokens.
struct EmittedError {
    syntax::Span path;   // span of `::core::compile_error!`
    syntax::Span group;  // span of the brace group
    std::string message;
};

// Reads the compile-error invocations a stream starts with, up to the impl that a
// derive emits after them; fails the test and stops at the first token out of shape.
inline quorbet::Vec<EmittedError> read_compile_errors(const syntax::TokenStream& tokens) {
    quorbet::Vec<EmittedError> out;
    const quorbet::Vec<std::string> shape = {":", ":", "core", ":", ":", "compile_error", "!"};
    std::size_t i = 0;
    while (i < tokens.size() && !tokens[i].is_ident("impl")) {
        if (i + shape.size() + 3 > tokens.size()) {
            ADD_FAILURE() << "truncated compile error at token " << i << ": " << tokens.to_string();
            return out;
        }
        for (std::size_t k = 0; k < shape.size(); ++k) {
            if (!tokens[i + k].is_leaf() || tokens[i + k].text != to_str(shape[k]) ||
                tokens[i + k].span != tokens[i].span) {
                ADD_FAILURE() << "not a compile error at token " << i + k << ": "
                              << tokens.to_string();
                return out;
            }
        }
        const syntax::Token& open = tokens[i + shape.size()];
        const syntax::Token& literal = tokens[i + shape.size() + 1];
        const syntax::Token& close = tokens[i + shape.size() + 2];
        const Maybe<String> message =
            syntax::LitNode::from_token(literal).string_value();
        if (!open.is_open(syntax::Delimiter::Brace) || !message ||
            close.kind != syntax::TokenKind::Close || literal.span != open.span) {
            ADD_FAILURE() << "malformed compile error body at token " << i << ": "
                          << tokens.to_string();
            return out;
        }
        out.push_back({tokens[i].span, open.span, to_std(*message)});
        i += shape.size() + 3;
    }
    return out;
}

}  // namespace quorbet::test

// Expects `statement` to abandon the expansion with exactly the message `expected`.
#define EXPECT_ABANDON(statement, expected)                                          \
    do {                                                                             \
        try {                                                                        \
            statement;                                                               \
            ADD_FAILURE() << "expected abandonment with \"" << (expected) << "\""; \
        } catch (const ::quorbet::Abandon& abandoned) {                              \
            EXPECT_EQ(abandoned.message(), (expected));                              \
        }                                                                            \
    } while (false)
