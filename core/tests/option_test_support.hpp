// Test support for the option records: a declaration parsed from source text with
// the text of each token by span id, errors described as "message @ first..last",
// and reading a request that must or must not succeed.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "base/abandon.hpp"
#include "error/debug_print.hpp"
#include "error/mod.hpp"
#include "error/result.hpp"
#include "item_test_support.hpp"
#include "options/from_attributes.hpp"
#include "options/from_derive.hpp"
#include "options/from_field.hpp"
#include "options/from_meta_options.hpp"
#include "options/from_type_param.hpp"
#include "options/from_variant.hpp"
#include "string_print.hpp"
#include "syntax/derive_input.hpp"
#include "base/vec.hpp"

namespace quorbet::options::option_testing {

using Lines = quorbet::Vec<std::string>;

// A parsed declaration with the texts of its tokens by span id.
struct Declaration {
    syntax::InputNode input;
    quorbet::Vec<std::string> texts;

    explicit Declaration(std::string_view src) {
        const syntax::TokenStream tokens = syntax::item_testing::lex_marked(src);
        texts.push_back("<call site>");
        for (const syntax::Token& t : tokens.tokens()) {
            if (t.kind != syntax::TokenKind::Close) texts.push_back(to_std(t.display_text()));
        }
        syntax::ParseInputResult parsed = syntax::parse_derive_input(tokens);
        EXPECT_TRUE(parsed.errors.empty()) << src;
        input = std::move(parsed.node);
    }

    // "message @ first..last" for each leaf, in order.
    [[nodiscard]] Lines describe(error::Error error) const {
        Lines out;
        for (error::Error& leaf : std::move(error).flatten().into_iter()) {
            std::string line = to_std(leaf.to_string());
            if (const auto span = leaf.span()) {
                line += " @ " + texts.at(span->first.id) + ".." + texts.at(span->last.id);
            }
            out.push_back(std::move(line));
        }
        return out;
    }
};

// The errors of reading the request of an option record from `src`, none when it reads.
template <class Options>
Lines errors_of(std::string_view src) {
    Declaration decl(src);
    typename Options::Request request(decl.input);
    error::Result<error::Unit> read = Options::read(request, decl.input);
    if (read.ok()) return {};
    return decl.describe(std::move(read).take_error());
}

// The request an option record reads from `src`, which must build.
template <class Options>
class Built : public Options::Request {
public:
    explicit Built(std::string_view src) : Built(Declaration(src), src) {}

private:
    using Request = typename Options::Request;
    Built(const Declaration& decl, std::string_view src) : Request(decl.input) {
        error::Result<error::Unit> read = Options::read(static_cast<Request&>(*this), decl.input);
        if (!read.ok()) {
            ADD_FAILURE() << src << ": " << read.error().to_string();
            abandon("test declaration did not build");
        }
    }
};

}  // namespace quorbet::options::option_testing
