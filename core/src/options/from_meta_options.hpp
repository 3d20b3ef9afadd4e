// `FromMetaOptions`: the reader of the `FromMeta` derive's options, which accepts the
// item, field and variant keywords and nothing of its own.
#pragma once

#include "model/container.hpp"
#include "options/core.hpp"
#include "options/mod.hpp"

namespace quorbet::options {

class FromMetaOptions final : public ParseInput {
public:
    // Fills `target`, which outlives the reader.
    explicit FromMetaOptions(model::Container& target) : base(target, false) {}

    Core base;

    // Starts from the input, reads its attributes, then its fields or variants. An
    // error in the item's own attributes is returned before the body is read.
    [[nodiscard]] static Result<model::Container> new_from(const syntax::InputNode& input);

    [[nodiscard]] Result<Unit> parse_nested(const syntax::MetaNode& meta) override {
        return base.parse_nested(meta);
    }
    [[nodiscard]] Result<Unit> parse_field(const syntax::FieldNode& field) override {
        return base.parse_field(field);
    }
    [[nodiscard]] Result<Unit> parse_variant(const syntax::VariantNode& variant) override {
        return base.parse_variant(variant);
    }
};

}  // namespace quorbet::options
