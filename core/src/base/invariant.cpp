// Broken invariants, raised as internal errors that abandon the expansion.
#include "base/invariant.hpp"

#include "base/abandon.hpp"
#include "base/string.hpp"

namespace quorbet {

BrokenInvariant::BrokenInvariant(const char* what) : Abandon(String("quorbet internal error: ") + what) {}

void invariant_failed(const char* what) { throw BrokenInvariant(what); }

void abandon(Str message) { throw Abandon(String(message)); }

}  // namespace quorbet
