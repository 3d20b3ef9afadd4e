// Test support for conversions: a meta item from source text, and the error of a
// result expected to fail.
#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "error/debug_print.hpp"
#include "error/mod.hpp"
#include "error/result.hpp"
#include "string_print.hpp"
#include "syntax/cursor.hpp"
#include "syntax/lexer.hpp"
#include "syntax/meta.hpp"

namespace quorbet::test {

// A meta item lexed with token k at span k.
inline syntax::MetaNode meta(std::string_view source) {
    syntax::LexOptions options;
    options.positional = true;
    const syntax::LexOutput lexed = syntax::lex(to_str(source), options);
    EXPECT_FALSE(lexed.error) << source;
    syntax::Cursor cursor(lexed.tokens);
    syntax::MetaNode item;
    syntax::parse_meta(cursor, item);
    EXPECT_TRUE(cursor.at_end()) << source;
    return item;
}

// The error of a failed result; a success fails the test.
template <class T>
error::Error error_of(error::Result<T> result) {
    EXPECT_FALSE(result.ok());
    if (result.ok()) return error::Error::custom("converted");
    return std::move(result).take_error();
}

}  // namespace quorbet::test
