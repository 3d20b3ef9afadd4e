/* The C ABI between the proc-macro shim and the engine.
 *
 * One call per derive. No C++ exception ever leaves these functions: every failure
 * comes back as a status with a message in the output buffer.
 *
 * Byte format, version 3. Integers are little-endian; texts are UTF-8. A buffer starts
 * with one version byte (QUORBET_BRIDGE_VERSION), then records. A record starts with a
 * tag byte: the record kind in its low five bits, and flags in its high three:
 *   0x80 QUORBET_SPAN_FOLLOWS  a u32 span reference ends the record (output only)
 *   0x40 QUORBET_RAW           IDENT: written `r#name`
 *        QUORBET_JOINT         PUNCT: the next token follows without space
 *   0x20 QUORBET_LONG_TEXT     IDENT, LITERAL: the text's length is a u32, not a u8
 * A flag on a record kind it does not name makes the tag invalid. A text is its length
 * (a u8, or a u32 with QUORBET_LONG_TEXT) and its bytes.
 *
 * Input (shim -> engine), the macro's input walked depth-first:
 *   0x01 IDENT    text                           (without `r#`; QUORBET_RAW says it had one)
 *   0x02 PUNCT    u8 char (ASCII)                (a delimiter char is an unmatched
 *                                                delimiter, as editors send half-typed
 *                                                code; the derive reports it)
 *   0x03 LITERAL  text                           (as `Literal::to_string` gives it)
 *   0x04 OPEN     u8 delimiter (0 paren, 1 brace, 2 bracket, 3 none)
 *   0x05 CLOSE
 * Every record but CLOSE gets an id in walk order, starting at 1; the shim keeps a table
 * from id to the original token tree (for OPEN: the group's span).
 *
 * Output (engine -> shim): the same records, each but CLOSE with a span reference, plus
 *   0x06 COPY     u32 id                         (input leaf `id`, reproduced exactly)
 *   0x07 PUNCTS   u8 n, n x u8 (char | 0x80 when joint)
 *                                                (n puncts in a row with one span, as
 *                                                `::` and `=>` are: one record, one span)
 * A span reference is 0 for the call site, k for the span of input record k, and
 * k | QUORBET_SPAN_PLACED for the call site placed at input record k's position
 * (resolved where the derive is called, reported at k). A record without
 * QUORBET_SPAN_FOLLOWS is at the call site, as most generated code is: only other spans
 * take bytes. So output records are:
 *   0x01 IDENT    text, [u32 span]
 *   0x02 PUNCT    u8 char, [u32 span]
 *   0x03 LITERAL  text, [u32 span]
 *   0x04 OPEN     u8 delimiter, [u32 span]
 *   0x05 CLOSE
 *   0x06 COPY     u32 id
 *   0x07 PUNCTS   u8 n, n x u8 char, [u32 span]
 */
#ifndef QUORBET_BRIDGE_H
#define QUORBET_BRIDGE_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define QUORBET_BRIDGE_VERSION 3
#define QUORBET_SPAN_PLACED 0x80000000u

/* The tag byte's flags and the mask of its record kind. */
#define QUORBET_SPAN_FOLLOWS 0x80u
#define QUORBET_RAW 0x40u
#define QUORBET_JOINT 0x40u
#define QUORBET_LONG_TEXT 0x20u
#define QUORBET_KIND_MASK 0x1fu

enum quorbet_record {
    QUORBET_IDENT = 1,
    QUORBET_PUNCT = 2,
    QUORBET_LITERAL = 3,
    QUORBET_OPEN = 4,
    QUORBET_CLOSE = 5,
    QUORBET_COPY = 6,
    QUORBET_PUNCTS = 7
};

/* In a PUNCTS record, the bit of a char byte that makes the punct joint. */
#define QUORBET_PUNCTS_JOINT 0x80u

/* The derives, numbered as the declarations table lists them. */
enum quorbet_derive {
    QUORBET_FROM_META = 1,
    QUORBET_FROM_META_ITEM = 2,
    QUORBET_FROM_ATTRIBUTES = 3,
    QUORBET_FROM_DERIVE_INPUT = 4,
    QUORBET_FROM_FIELD = 5,
    QUORBET_FROM_TYPE_PARAM = 6,
    QUORBET_FROM_VARIANT = 7
};

enum quorbet_status {
    /* `out` holds output records. */
    QUORBET_OK = 0,
    /* The expansion was abandoned; `out` holds the message (UTF-8, no terminator). */
    QUORBET_ABANDONED = 1
};

/* A buffer owned by the engine until passed to quorbet_free. */
typedef struct quorbet_buffer {
    uint8_t* ptr;
    size_t len;
} quorbet_buffer;

/* Expands one derive. `in` holds input records; `out` receives output records or, when
 * abandoned, the message. `out` is always set and must be freed with quorbet_free. */
int32_t quorbet_expand(uint32_t derive, const uint8_t* in, size_t in_len, quorbet_buffer* out);

/* Lexes Rust source text and writes a textual dump of its tokens (a debug entry for tests
 * and tools; the proc macro does not use it). QUORBET_OK with the dump, or QUORBET_ABANDONED
 * with the lexer's error message. */
int32_t quorbet_lex_dump(const uint8_t* text, size_t len, quorbet_buffer* out);

void quorbet_free(quorbet_buffer buffer);

/* Parses input records (as for quorbet_expand) as a derive input and writes a textual dump
 * of the parsed node (format in core/src/syntax/debug.hpp); a debug entry for the
 * differential tests, not used by the proc macro. QUORBET_OK with the dump, or
 * QUORBET_ABANDONED with the parse errors, one per line. */
int32_t quorbet_parse_dump(const uint8_t* in, size_t in_len, quorbet_buffer* out);

/* Lexes Rust source text and parses it as a derive input, for the parse benchmark.
 * QUORBET_OK with an empty buffer, or QUORBET_ABANDONED with the error. */
int32_t quorbet_parse_check(const uint8_t* text, size_t len, quorbet_buffer* out);

#ifdef __cplusplus
}
#endif

#endif /* QUORBET_BRIDGE_H */
