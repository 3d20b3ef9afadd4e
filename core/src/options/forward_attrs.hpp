// `ForwardAttrs`: which attributes a node-reading parser hands over unparsed.
#pragma once

#include "from_meta.hpp"
#include "util/path_list.hpp"

namespace quorbet::options {

// `All` (the word `forward_attrs`) or `Only` those in `paths` (`forward_attrs(a, b)`).
struct ForwardAttrs {
    bool all = false;
    util::PathList paths;  // for `Only`

    [[nodiscard]] static ForwardAttrs make_all() { return ForwardAttrs{true, {}}; }
    [[nodiscard]] static ForwardAttrs only(util::PathList list) { return ForwardAttrs{false, std::move(list)}; }

    // `All` is never empty; `Only` is empty when its list is.
    [[nodiscard]] bool is_empty() const { return !all && paths.paths().empty(); }
};

}  // namespace quorbet::options

namespace quorbet::from_meta {

template <>
struct FromMeta<options::ForwardAttrs> : FromMetaDefaults<options::ForwardAttrs> {
    [[nodiscard]] static Result<options::ForwardAttrs> from_word();
    [[nodiscard]] static Result<options::ForwardAttrs> from_list(const Vec<syntax::NestedNode>& items);
};

extern template struct FromMetaDefaults<options::ForwardAttrs>;

}  // namespace quorbet::from_meta
