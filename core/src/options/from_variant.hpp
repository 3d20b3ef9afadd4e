// `FromVariantOptions`: the reader of the `FromVariant` derive's options.
#pragma once

#include "model/container.hpp"
#include "options/mod.hpp"
#include "options/outer_from.hpp"

namespace quorbet::options {

class FromVariantOptions final : public ParseInput {
public:
    // Fills `target`, which outlives the reader.
    explicit FromVariantOptions(model::FromVariant& target) : request(target), base(target.outer) {}

    model::FromVariant& request;
    OuterFrom base;

    [[nodiscard]] static Result<model::FromVariant> new_from(const syntax::InputNode& input);

    // `supports`, then the outer and item keywords.
    [[nodiscard]] Result<Unit> parse_nested(const syntax::MetaNode& meta) override;
    // `discriminant` and `fields` by name, then the outer magic fields and `Core`.
    [[nodiscard]] Result<Unit> parse_field(const syntax::FieldNode& field) override;
};

}  // namespace quorbet::options
