// Fuzz target of the derive-input parser and its printers. The bytes are bridge input
// records when they start with the format's version byte, else Rust source text laid
// out as the differential corpus that seeds it: declarations separated by blank lines,
// `$$( ... )` standing for an invisible group. A parsed input must dump, print, and
// parse again from its printed tokens to the same dump.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "bridge/format.hpp"
#include "quorbet/bridge.h"
#include "base/str.hpp"
#include "syntax/debug.hpp"
#include "syntax/derive_input.hpp"
#include "syntax/lexer.hpp"

namespace {

namespace syntax = quorbet::syntax;

void check(bool ok) {
    if (!ok) std::abort();
}

// `$ $ ( ... )` becomes an invisible group around the contents; a Close takes its
// delimiter from its Open.
syntax::TokenStream invisible_marks(const syntax::TokenStream& tokens) {
    syntax::TokenStream out;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        syntax::Token t = tokens[i];
        const bool marked = i + 2 < tokens.size() && t.is_punct('$') && tokens[i + 1].is_punct('$') &&
                            tokens[i + 2].is_open(syntax::Delimiter::Parenthesis);
        if (marked) {
            i += 2;
            t = tokens[i];
            t.delimiter = syntax::Delimiter::None;
        }
        out.push(std::move(t));
    }
    return out;
}

void parse_and_check(const syntax::TokenStream& tokens) {
    const syntax::ParseInputResult parsed = syntax::parse_derive_input(tokens);
    if (!parsed.errors.empty()) {
        for (const syntax::ParseError& e : parsed.errors) check(!e.message.empty());
        return;
    }
    const quorbet::String dump = syntax::dump_input(parsed.node);
    syntax::TokenStream printed;
    syntax::to_tokens(parsed.node, printed);
    check(printed.balanced());
    const syntax::ParseInputResult again = syntax::parse_derive_input(printed);
    check(again.errors.empty());
    check(syntax::dump_input(again.node) == dump);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 0 && data[0] == QUORBET_BRIDGE_VERSION) {
        const quorbet::bridge::DecodeResult input = quorbet::bridge::decode_input(data, size);
        if (input.error.empty()) parse_and_check(input.tokens);
        return 0;
    }
    syntax::LexOptions options;
    options.positional = true;
    quorbet::Str text(reinterpret_cast<const char*>(data), size);
    while (!text.empty()) {
        const std::size_t blank = text.find("\n\n");
        const quorbet::Str declaration = text.substr(0, blank);
        const syntax::LexOutput lexed = syntax::lex(declaration, options);
        if (!lexed.error) parse_and_check(invisible_marks(lexed.tokens));
        text.remove_prefix(blank == quorbet::Str::npos ? text.size() : blank + 2);
    }
    return 0;
}
