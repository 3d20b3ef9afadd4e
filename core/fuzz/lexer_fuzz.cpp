// Fuzz target of the lexer: any bytes, with the default options and with positional,
// unbalanced lexing; checks that ranges and error offsets stay inside the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "base/str.hpp"
#include "syntax/debug_dump.hpp"
#include "syntax/lexer.hpp"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

void lex_and_check(quorbet::Str input, const quorbet::syntax::LexOptions& options) {
    const quorbet::syntax::LexOutput out = quorbet::syntax::lex(input, options);
    if (out.error) {
        check(out.error->offset <= input.size());
        check(!out.error->message.empty());
        (void)quorbet::syntax::line_column(input, out.error->offset);
        return;
    }
    for (const auto& range : out.ranges) {
        check(range.begin <= range.end && range.end <= input.size());
    }
    check(!options.positional || out.ranges.size() <= out.tokens.size());
    check(options.allow_unbalanced || out.tokens.balanced());
    (void)quorbet::syntax::dump_tokens(out.tokens);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const quorbet::Str input(reinterpret_cast<const char*>(data), size);
    lex_and_check(input, quorbet::syntax::LexOptions{});
    quorbet::syntax::LexOptions fragments;
    fragments.positional = true;
    fragments.allow_unbalanced = true;
    lex_and_check(input, fragments);
    return 0;
}
