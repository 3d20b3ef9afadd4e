// `PathList`: an option whose argument is a list of bare paths, as `attrs(a, b::c)`.
#pragma once

#include <utility>

#include "from_meta.hpp"
#include "base/string.hpp"
#include "syntax/path.hpp"
#include "base/vec.hpp"

namespace quorbet::util {

// The paths in the order written; empty by default.
class PathList {
public:
    PathList() = default;
    explicit PathList(Vec<syntax::PathNode> paths) : paths_(std::move(paths)) {}

    [[nodiscard]] const Vec<syntax::PathNode>& paths() const { return paths_; }
    // `path_to_string` of each path, in order.
    [[nodiscard]] Vec<String> to_strings() const;

private:
    Vec<syntax::PathNode> paths_;
};

}  // namespace quorbet::util

namespace quorbet::from_meta {

// Only the list form; every item must be a bare path. The first item that is not
// fails with "non-word", spanned at that item.
template <>
struct FromMeta<util::PathList> : FromMetaDefaults<util::PathList> {
    [[nodiscard]] static Result<util::PathList> from_list(const Vec<syntax::NestedNode>& items);
};

extern template struct FromMetaDefaults<util::PathList>;

}  // namespace quorbet::from_meta
