// Broken invariants of the engine's own types, raised as internal errors.
#include "invariant.hpp"

#include "abandon.hpp"
#include "string.hpp"

namespace quorbet {

void invariant_failed(const char* what) {
    abandon(String("quorbet internal error: ") + what);
}

}  // namespace quorbet
