// `InputField`: the reader of one field's options, completed from its item's options.
#pragma once

#include "model/field.hpp"
#include "options/mod.hpp"
#include "syntax/data.hpp"

namespace quorbet::options {

class Core;

class InputField final : public ParseAttribute {
public:
    // Fills `field`, which outlives the reader. `reads_node`: whether the derive reads
    // a node, whose attributes `attribute` can name.
    InputField(model::Field& field, bool reads_node) : field_(field), reads_node_(reads_node) {}

    // Appends the field's record to `fields` and fills it there: its own options, then
    // what it left open taken from `parent`, then its keys checked against the earlier
    // fields'. A record that fails is left last in `fields`, for the caller to drop.
    [[nodiscard]] static Result<Unit> read_into(Vec<model::Field>& fields, const syntax::FieldNode& node,
                                                const Core& parent);

    [[nodiscard]] Result<Unit> parse_nested(const syntax::MetaNode& meta) override;
    // `attribute = "name"`: only where the derive reads a node.
    [[nodiscard]] Result<Unit> set_attribute(const syntax::MetaNode& meta);

    // The options that cannot go together on this field. With `flatten`, each other
    // one is an error at the `flatten` keyword: a flattened field has no key, no
    // conversion and no value of its own, and a tuple field has no keys to flatten
    // into. Without it, `attribute` and `alias` exclude each other.
    [[nodiscard]] Result<Unit> check_conflicts(const syntax::FieldNode& node) const;

    // The name from the parent's rename rule unless renamed; the default resolved
    // from the field's own, the item's and `skip`, in that order.
    void inherit(const Core& parent);

private:
    model::Field& field_;
    bool reads_node_;
};

}  // namespace quorbet::options
