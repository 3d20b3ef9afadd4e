// A textual dump of a token stream, one token per line, for tests and tools that
// compare the engine's lexer with proc_macro2's. A debug source: users' builds leave it out.
#pragma once

#include "base/string.hpp"
#include "syntax/token.hpp"

namespace quorbet::syntax {

// Lines: `ident NAME` (`ident r#NAME` when raw), `punct C joint|alone`,
// `literal TEXT`, `open paren|brace|bracket|none`, `close`; each ends with "\n".
[[nodiscard]] String dump_tokens(const TokenStream& tokens);

}  // namespace quorbet::syntax
