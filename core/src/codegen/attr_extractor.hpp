// The walk over a node's attributes that the node-reading derives generate: the named
// attributes are parsed into the fields, the forwarded ones collected into
// `__fwd_attrs`, and those a field reads whole converted into it.
#pragma once

#include "base/str.hpp"
#include "model/container.hpp"
#include "syntax/token.hpp"
#include "util/path_list.hpp"

namespace quorbet::codegen {

// What one derive's walk reads. Borrows from the model.
struct AttrWalk {
    const model::Container& item;
    const util::PathList& attr_names;
    const model::ForwardAttrs* forward_attrs;  // nullptr: nothing is forwarded
    Str attrs;                                 // what `for __attr in` walks: `& __di . attrs`
    // Whether the receiving struct has an `attrs` field: when nothing is walked it
    // still needs an (empty) `__fwd_attrs`.
    bool has_attrs_field;
};

// What the walk keeps beside the fields, worked out in one pass over a struct's fields
// (an enum has none here).
struct WalkKeeps {
    // Some field reads a whole attribute: it has an arm after the parse arm.
    bool whole;
    // The first attribute read is kept in `__first`, where a missing field is spanned:
    // some attribute is read, and some field is missing when not given.
    bool first;
    // `__broken` is set when an attribute's items do not parse, which hides the fields
    // read from items that are missing: some attribute's items are read, and a field
    // read from them is missing when not given.
    bool broken;
};
[[nodiscard]] WalkKeeps walk_keeps(const AttrWalk& walk);

// The declarations (mutable only when attributes are parsed into them) and the whole
// walk, appended in place.
void extractor(const AttrWalk& walk, syntax::TokenStream& out);

}  // namespace quorbet::codegen
