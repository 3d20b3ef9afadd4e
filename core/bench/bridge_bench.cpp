// Throughput of the bridge: decoding input records and encoding output records, in
// tokens per second, on a synthetic derive input shaped like real declarations.
#include <chrono>
#include <cstdio>
#include <string>

#include "bridge/format.hpp"
#include "syntax/token.hpp"
#include "base/vec.hpp"

namespace {

using quorbet::syntax::Delimiter;
using quorbet::syntax::Span;
using quorbet::syntax::Spacing;
using quorbet::syntax::TokenStream;

// `#[quorbet(rename = "field_n")] pub field_n: ::std::option::Option<Vec<u8>>,` repeated.
TokenStream synthetic_input(std::size_t fields) {
    // With 20,000 fields this gives 560,004 tokens: 28 per field, closing delimiters included,
    // plus `struct`, `Options` and the two braces.
    TokenStream s;
    s.push_ident("struct", {});
    s.push_ident("Options", {});
    s.open(Delimiter::Brace, {});
    for (std::size_t i = 0; i < fields; ++i) {
        const std::string name = "field_" + std::to_string(i);
        s.push_punct('#', Spacing::Alone, {});
        s.open(Delimiter::Bracket, {});
        s.push_ident("quorbet", {});
        s.open(Delimiter::Parenthesis, {});
        s.push_ident("rename", {});
        s.push_punct('=', Spacing::Alone, {});
        // The literal's text carries its own quotes, as it would in source: field 7 gives
        // `"field_7"`, ten characters with a one-digit index.
        const std::string quoted = "\"" + name + "\"";
        s.push_literal(quorbet::Str(quoted.data(), quoted.size()), {});
        // `close` names no delimiter, so order decides: the first call ends the parenthesis, the
        // second the bracket.
        s.close();
        s.close();
        s.push_ident("pub", {});
        s.push_ident(quorbet::Str(name.data(), name.size()), {});
        s.push_punct(':', Spacing::Alone, {});
        for (const char* seg : {"std", "option", "Option"}) {
            // `::` is two puncts, the first Joint so that the pair reads as one operator; the `>>`
            // below is built the same way.
            s.push_punct(':', Spacing::Joint, {});
            s.push_punct(':', Spacing::Alone, {});
            s.push_ident(seg, {});
        }
        s.push_punct('<', Spacing::Alone, {});
        s.push_ident("Vec", {});
        s.push_punct('<', Spacing::Alone, {});
        s.push_ident("u8", {});
        s.push_punct('>', Spacing::Joint, {});
        s.push_punct('>', Spacing::Alone, {});
        s.push_punct(',', Spacing::Alone, {});
    }
    s.close();
    return s;
}

// `units` is the work done by one call of `run`. For example, 200 units over 50 rounds in 1.25 s
// give 8,000 per second.
template <class F>
double per_second(std::size_t units, F&& run) {
    using clock = std::chrono::steady_clock;
    std::size_t rounds = 0;
    const auto start = clock::now();
    auto now = start;
    // Testing after the round guarantees at least one run and a divisor of at least one second.
    do {
        run();
        ++rounds;
        now = clock::now();
    } while (now - start < std::chrono::seconds(1));
    // The last round usually ends past the second, so the rate divides by the time really taken.
    const double secs = std::chrono::duration<double>(now - start).count();
    return static_cast<double>(units * rounds) / secs;
}

}  // namespace

int main() {
    const TokenStream input = synthetic_input(20000);
    const quorbet::Vec<std::uint8_t> bytes = quorbet::bridge::encode_input(input);
    const std::size_t tokens = input.size();

    // Both timed loops add to `sink`, and the exit status depends on it, so their results count as
    // used.
    std::size_t sink = 0;
    const double decode = per_second(tokens, [&] {
        sink += quorbet::bridge::decode_input(bytes.data(), bytes.size()).tokens.size();
    });
    // Decoded once more, outside the timing. The encode rate still counts `tokens`, so it holds
    // only if decoding preserves the token count.
    const TokenStream decoded = quorbet::bridge::decode_input(bytes.data(), bytes.size()).tokens;
    const double encode = per_second(tokens, [&] { sink += quorbet::bridge::encode_output(decoded).size(); });

    std::printf("bridge input: %zu tokens, %zu bytes\n", tokens, bytes.size());
    std::printf("decode_input:  %.1f M tokens/s\n", decode / 1e6);
    std::printf("encode_output: %.1f M tokens/s\n", encode / 1e6);
    return sink == 0 ? 1 : 0;
}
