// Debug entries of the C ABI, for the differential tests and the parse benchmark: a
// dump of lexed tokens, a dump of a parsed derive input, and a parse of source text
// that only reports.
#include <cstdint>

#include "bridge/format.hpp"
#include "bridge/guard.hpp"
#include "quorbet/bridge.h"
#include "base/str.hpp"
#include "base/string.hpp"
#include "syntax/debug.hpp"
#include "syntax/debug_dump.hpp"
#include "syntax/derive_input.hpp"
#include "syntax/lexer.hpp"

namespace {

namespace syntax = quorbet::syntax;
using quorbet::bridge::detail::guarded;
using quorbet::bridge::detail::reply;

// The parse errors, one per line: the message and the span ids it covers.
quorbet::String describe(const syntax::ParseInputResult& parsed) {
    // A message m whose span runs from id 3 to id 5 becomes "m (tokens 3..5)".
    quorbet::String text;
    for (const syntax::ParseError& e : parsed.errors) {
        // The newline goes before each error but the first, so the text has no trailing one.
        if (!text.empty()) text += '\n';
        text += e.message + " (tokens " + quorbet::to_string(e.span.first.id) + ".." +
                quorbet::to_string(e.span.last.id) + ")";
    }
    return text;
}

}  // namespace

// Lexes source text and replies with the token dump, or with "line:column: message" when the lexer
// stops on an error.
extern "C" int32_t quorbet_lex_dump(const uint8_t* text, size_t len, quorbet_buffer* out) {
    return guarded(out, [&]() -> int32_t {
        // A null `text` counts as empty source whatever `len` says.
        const quorbet::Str source(reinterpret_cast<const char*>(text), text ? len : 0);
        const syntax::LexOutput lexed = syntax::lex(source);
        if (lexed.error) {
            const auto at = syntax::line_column(source, lexed.error->offset);
            return reply(out, QUORBET_ABANDONED,
                         quorbet::to_string(at.line) + ":" + quorbet::to_string(at.column) + ": " +
                             lexed.error->message);
        }
        return reply(out, QUORBET_OK, syntax::dump_tokens(lexed.tokens));
    });
}

// Takes bridge records, not source text as the other two entries do. The ids in its error text are
// therefore record ids from `decode_input`, which count from 1 and skip Close records.
extern "C" int32_t quorbet_parse_dump(const uint8_t* in, size_t in_len, quorbet_buffer* out) {
    return guarded(out, [&]() -> int32_t {
        if (in == nullptr && in_len != 0) return reply(out, QUORBET_ABANDONED, "no input");
        const quorbet::bridge::DecodeResult input = quorbet::bridge::decode_input(in, in_len);
        if (!input.error.empty()) return reply(out, QUORBET_ABANDONED, input.error);
        const syntax::ParseInputResult parsed = syntax::parse_derive_input(input.tokens);
        // One parse error is enough to withhold the dump; the reply then lists the errors instead.
        if (!parsed.errors.empty()) return reply(out, QUORBET_ABANDONED, describe(parsed));
        return reply(out, QUORBET_OK, syntax::dump_input(parsed.node));
    });
}

// Runs the lexer and parser on source text without dumping the result. A lexer error is passed on
// as its bare message, without the line and column that `quorbet_lex_dump` adds.
extern "C" int32_t quorbet_parse_check(const uint8_t* text, size_t len, quorbet_buffer* out) {
    return guarded(out, [&]() -> int32_t {
        const quorbet::Str source(reinterpret_cast<const char*>(text), text ? len : 0);
        const syntax::LexOutput lexed = syntax::lex(source);
        if (lexed.error) return reply(out, QUORBET_ABANDONED, lexed.error->message);
        const syntax::ParseInputResult parsed = syntax::parse_derive_input(lexed.tokens);
        if (!parsed.errors.empty()) return reply(out, QUORBET_ABANDONED, describe(parsed));
        // No `reply` is needed: `guarded` has already set `out` to null and length 0, so success
        // hands back an empty buffer.
        return QUORBET_OK;
    });
}
