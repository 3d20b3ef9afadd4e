// `FromFieldOptions`: the reader of the `FromField` derive's options.
#pragma once

#include "model/container.hpp"
#include "options/mod.hpp"
#include "options/outer_from.hpp"

namespace quorbet::options {

class FromFieldOptions final : public ParseInput {
public:
    // Fills `target`, which outlives the reader.
    explicit FromFieldOptions(model::FromField& target) : request(target), base(target.outer) {}

    model::FromField& request;
    OuterFrom base;

    [[nodiscard]] static Result<model::FromField> new_from(const syntax::InputNode& input);

    [[nodiscard]] Result<Unit> parse_nested(const syntax::MetaNode& meta) override {
        return base.parse_nested(meta);
    }
    // `vis` and `ty` by name, then the outer magic fields and `Core`.
    [[nodiscard]] Result<Unit> parse_field(const syntax::FieldNode& field) override;
};

}  // namespace quorbet::options
