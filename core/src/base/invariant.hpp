// The one path of every broken invariant of the engine: a checked access past the end,
// a read of an absent value or of another form, engine-made code that does not lex,
// parse or balance.
#pragma once

namespace quorbet {

// Throws `BrokenInvariant` (base/abandon.hpp) with "quorbet internal error: {what}",
// which abandons the expansion: what would be undefined behaviour or a wrong expansion
// becomes the derive's failure. Out of line and not a template, so that each check
// compiles to one compare and a call; a message built at run time is passed as
// `invariant_failed(message.c_str())`.
[[noreturn]] void invariant_failed(const char* what);

}  // namespace quorbet
