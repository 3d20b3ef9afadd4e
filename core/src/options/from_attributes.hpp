// `FromAttributesOptions`: the reader of the `FromAttributes` derive's options.
#pragma once

#include "model/container.hpp"
#include "options/mod.hpp"
#include "options/outer_from.hpp"

namespace quorbet::options {

class FromAttributesOptions final : public ParseInput {
public:
    // Fills `target`, which outlives the reader.
    explicit FromAttributesOptions(model::NodeReader& target) : base(target) {}

    OuterFrom base;

    // Refuses a struct that names no attributes and is not a newtype: "FromAttributes
    // without attributes collects nothing". Only the item and `attributes(...)` of
    // the outer options have an effect here.
    [[nodiscard]] static Result<model::NodeReader> new_from(const syntax::InputNode& input);

    [[nodiscard]] Result<Unit> parse_nested(const syntax::MetaNode& meta) override {
        return base.parse_nested(meta);
    }
    // Every field is an ordinary field here: the node is a bare attribute list, which
    // has no identifier and nothing to forward to an `ident` or `attrs` field.
    [[nodiscard]] Result<Unit> parse_field(const syntax::FieldNode& field) override {
        return base.container.parse_field(field);
    }
};

}  // namespace quorbet::options
