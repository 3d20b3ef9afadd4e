// Fuzzes the engine entry two ways: the bytes as bridge input records, and the bytes
// as source text lexed into a derive input. Neither may crash, leak or hang.
#include <cstddef>
#include <cstdint>

#include "base/abandon.hpp"
#include "expand.hpp"
#include "quorbet/bridge.h"
#include "base/str.hpp"
#include "syntax/lexer.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint32_t derive = 1 + data[0] % 7;
    if (data[0] & 0x80) {
        quorbet_buffer out{nullptr, 0};
        (void)quorbet_expand(derive, data + 1, size - 1, &out);
        quorbet_free(out);
        return 0;
    }
    quorbet::syntax::LexOptions options;
    options.positional = true;
    const auto lexed = quorbet::syntax::lex(
        quorbet::Str(reinterpret_cast<const char*>(data + 1), size - 1), options);
    if (lexed.error) return 0;
    try {
        (void)quorbet::expand(static_cast<quorbet::DeriveKind>(derive), lexed.tokens);
    } catch (const quorbet::Abandon&) {
        // Abandoning is a legitimate outcome; crashing is not.
    }
    return 0;
}
