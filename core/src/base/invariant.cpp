// Broken invariants of the engine's own types, raised as internal errors.
#include "base/invariant.hpp"

#include "base/abandon.hpp"
#include "base/string.hpp"

namespace quorbet {

void invariant_failed(const char* what) {
    abandon(String("quorbet internal error: ") + what);
}

}  // namespace quorbet
