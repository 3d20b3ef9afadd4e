// Options of the type-parameter search.
#include "usage/options.hpp"

namespace quorbet::usage {

bool Options::include_type_path_qself() const { return purpose == Purpose::WithQualifiedSelf; }

}  // namespace quorbet::usage
