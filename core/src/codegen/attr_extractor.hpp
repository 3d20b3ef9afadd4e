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

// Whether the walk keeps the first attribute it reads in `__first`, where a missing
// field is spanned: some attribute is read, and some field is missing when not given.
[[nodiscard]] bool keeps_first(const AttrWalk& walk);
// Whether it sets `__broken` when an attribute's items do not parse, which hides the
// fields read from items that are missing: some attribute's items are read, and a
// field read from them is missing when not given.
[[nodiscard]] bool keeps_broken(const AttrWalk& walk);

// The declarations (mutable only when attributes are parsed into them) and the whole
// walk, appended in place.
void extractor(const AttrWalk& walk, syntax::TokenStream& out);

}  // namespace quorbet::codegen
