// Reading `supports(...)`: the body shapes a node-reading parser accepts, a `Shape`
// for a whole input and a `DataShape` for one field list. Both are lists of words,
// as `attributes(...)` is a list of paths, and every other form is refused as there.
#pragma once

#include "base/maybe.hpp"
#include "base/str.hpp"
#include "error/mod.hpp"
#include "error/result.hpp"
#include "model/container.hpp"
#include "syntax/meta.hpp"

namespace quorbet::options {

// One flag from a word, the shape's prefix stripped repeatedly first.
[[nodiscard]] error::Result<error::Unit> set_word(model::DataShape& shape, Str word);

// The shapes of a whole input into `slot`, which keeps its value when they fail; the
// later one wins. The first failure ends the reading.
[[nodiscard]] error::Result<error::Unit> set_input_shape(Maybe<model::Shape>& slot, const syntax::MetaNode& meta);

// The shapes of one field list into `slot`, as `set_input_shape`, every failure
// gathered.
[[nodiscard]] error::Result<error::Unit> set_fields_shape(Maybe<model::DataShape>& slot,
                                                          const syntax::MetaNode& meta);

}  // namespace quorbet::options
