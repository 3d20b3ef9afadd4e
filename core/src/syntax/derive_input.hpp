// The entry of the syntax layer: the tokens a derive receives, parsed into an
// `InputNode`, or the syntax error that stopped the parse.
#pragma once

#include <cstddef>

#include "syntax/cursor.hpp"
#include "syntax/data.hpp"
#include "syntax/token.hpp"
#include "base/vec.hpp"

namespace quorbet::syntax {

// Groups nested deeper than this are refused before anything recursive runs.
inline constexpr std::size_t kMaxNesting = 256;

struct ParseInputResult {
    InputNode node;          // complete only when `errors` is empty
    Vec<ParseError> errors;  // empty on success
    // rustc refuses this input itself (a field named `_`, `Foo(u8)` as a type) and
    // reports it; the derive then expands to nothing, rather than to a second error.
    bool reported_by_rustc = false;
};

// Parses a whole struct, enum or union. Deep nesting is an error, never a crash.
[[nodiscard]] ParseInputResult parse_derive_input(const TokenStream& tokens);

}  // namespace quorbet::syntax
