// `PathList`: its texts and its conversion from a list of bare paths.
#include "util/path_list.hpp"

#include "util/path_to_string.hpp"

namespace quorbet::util {

// Turns a parsed attribute list into the paths it names, and those paths into text. The conversion
// accepts the whole list or fails, and the texts are rendered on request from the stored paths.
Vec<String> PathList::to_strings() const {
    Vec<String> out;
    out.reserve(paths_.size());
    for (const syntax::PathNode& path : paths_) out.push_back(path_to_string(path));
    return out;
}

}  // namespace quorbet::util

namespace quorbet::from_meta {

template struct FromMetaDefaults<util::PathList>;

Result<util::PathList> FromMeta<util::PathList>::from_list(const Vec<syntax::NestedNode>& items) {
    Vec<syntax::PathNode> paths;
    paths.reserve(items.size());
    for (const syntax::NestedNode& item : items) {
        const syntax::MetaNode* meta = item.meta();
        const syntax::PathNode* word = meta != nullptr ? meta->as_path() : nullptr;
        // Catches both an item that is no meta and a meta that is no bare path; the paths gathered
        // so far are dropped.
        if (word == nullptr) return Error::unexpected_type("non-word").with_span(item);
        paths.push_back(*word);
    }
    return util::PathList(std::move(paths));
}

}  // namespace quorbet::from_meta
