// The one function that the checked accessors of the engine's own types (`Maybe`,
// `Box`, `Cursor::peek`) call when their invariant is broken.
#pragma once

namespace quorbet {

// Abandons the expansion with "quorbet internal error: {what}": a read that would be
// undefined behaviour becomes the derive's failure. Out of line and not a template,
// so that each check compiles to one compare and a call.
[[noreturn]] void invariant_failed(const char* what);

}  // namespace quorbet
