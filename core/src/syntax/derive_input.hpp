// The derive input as far as the item level: attributes, visibility, the keyword
// that gives its kind, identifier, and generics, where clause and body as balanced
// token runs.
#pragma once

#include <cstddef>
#include <variant>
#include <vector>

#include "syntax/cursor.hpp"
#include "syntax/token.hpp"

namespace quorbet::syntax {

// Groups nested deeper than this are refused before anything recursive runs.
inline constexpr std::size_t kMaxNesting = 256;

enum class DataKind : std::uint8_t { Struct, Enum, Union };

// One outer attribute `#[...]`: the `#` and the bracket group, as written.
struct AttributeNode {
    TokenStream tokens;
};

struct InputNode {
    std::vector<AttributeNode> attrs;
    TokenStream vis;           // empty for inherited visibility
    DataKind kind = DataKind::Struct;
    Token keyword;             // `struct`, `enum` or `union`
    Token ident;
    TokenStream generics;      // `<...>` with its angle brackets, or empty
    TokenStream where_clause;  // from `where` on, or empty
    TokenStream body;          // the `{...}` or `(...)` group, empty for a unit struct
    SpanRange span;            // first and last token of the whole item
};

struct ParseInputResult {
    InputNode node;
    std::vector<ParseError> errors;  // empty on success
};

// Parses the tokens a derive receives. Never recurses on the input's nesting.
[[nodiscard]] ParseInputResult parse_derive_input(const TokenStream& tokens);

}  // namespace quorbet::syntax
