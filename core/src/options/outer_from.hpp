// `OuterFrom`: the reader of the node-reading derives' options around their `Core`:
// which attributes are parsed or forwarded, `from_ident`, `supports(...)` where the
// derive has it, and the magic fields, from a table each derive gives.
#pragma once

#include "base/maybe.hpp"
#include "base/str.hpp"
#include "model/container.hpp"
#include "options/core.hpp"
#include "options/mod.hpp"

namespace quorbet::options {

// A magic field of a derive: a field of the receiving struct with this name is taken
// into the slot and filled from the node, not read as an option field.
struct MagicField {
    Str name;
    Maybe<syntax::IdentNode>* slot;
};

class OuterFrom final : public ParseInput {
public:
    // Fills `target`, which outlives the reader. `magic`: the derive's own magic
    // fields beside `ident` and `attrs`, ended by one without a name; or nullptr,
    // where every field is an ordinary one (`ident` and `attrs` too) and none is
    // checked against the attributes the walk reads otherwise.
    OuterFrom(model::NodeReader& target, const MagicField* magic)
        : outer(target), container(target.container, true), magic_(magic) {}

    model::NodeReader& outer;
    Core container;
    // Where `supports(...)` goes, if the derive reads it: as the shapes of a whole
    // input, or as those of one field list. The later one wins.
    Maybe<model::Shape>* input_shape = nullptr;
    Maybe<model::DataShape>* fields_shape = nullptr;

    // `attributes`, `forward_attrs`, `from_ident`, `supports`, then the item keywords
    // of `Core`.
    [[nodiscard]] Result<Unit> parse_nested(const syntax::MetaNode& meta) override;
    // `ident`, `attrs` and the derive's magic fields by name; every other field to
    // `Core`.
    [[nodiscard]] Result<Unit> parse_field(const syntax::FieldNode& field) override;

private:
    // A field that reads a whole attribute names one that nothing else reads.
    [[nodiscard]] Result<Unit> check_whole_attribute(const model::Field& field) const;

    const MagicField* magic_;
};

}  // namespace quorbet::options
