// Broken invariants of the engine's own types, raised as internal errors.
#include "invariant.hpp"

#include <string>

#include "abandon.hpp"

namespace quorbet {

void invariant_failed(const char* what) {
    abandon(std::string("quorbet internal error: ") + what);
}

}  // namespace quorbet
