// Reading `supports(...)`: the body shapes a node-reading parser accepts, a `Shape`
// for a whole input and a `DataShape` for one field list.
#pragma once

#include "error/mod.hpp"
#include "error/result.hpp"
#include "from_meta.hpp"
#include "base/str.hpp"
#include "model/container.hpp"

namespace quorbet::options {

// One flag from a word, the shape's prefix stripped repeatedly first.
[[nodiscard]] error::Result<error::Unit> set_word(model::DataShape& shape, Str word);

}  // namespace quorbet::options

namespace quorbet::from_meta {

// Only the list form; the first failure ends the conversion.
template <>
struct FromMeta<model::Shape> : FromMetaDefaults<model::Shape> {
    [[nodiscard]] static Result<model::Shape> from_list(const Vec<syntax::NestedNode>& items);
};

// Only the list form; every failure is gathered.
template <>
struct FromMeta<model::DataShape> : FromMetaDefaults<model::DataShape> {
    [[nodiscard]] static Result<model::DataShape> from_list(const Vec<syntax::NestedNode>& items);
};

extern template struct FromMetaDefaults<model::Shape>;
extern template struct FromMetaDefaults<model::DataShape>;

}  // namespace quorbet::from_meta
