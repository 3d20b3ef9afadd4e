// `FromTypeParamOptions`: the reader of the `FromTypeParam` derive's options.
#pragma once

#include "model/container.hpp"
#include "options/mod.hpp"
#include "options/outer_from.hpp"

namespace quorbet::options {

class FromTypeParamOptions final : public ParseInput {
public:
    // Fills `target`, which outlives the reader.
    explicit FromTypeParamOptions(model::FromTypeParam& target) : request(target), base(target.outer) {}

    model::FromTypeParam& request;
    OuterFrom base;

    [[nodiscard]] static Result<model::FromTypeParam> new_from(const syntax::InputNode& input);

    [[nodiscard]] Result<Unit> parse_nested(const syntax::MetaNode& meta) override {
        return base.parse_nested(meta);
    }
    // `bounds` and `default` by name, then the outer magic fields and `Core`.
    [[nodiscard]] Result<Unit> parse_field(const syntax::FieldNode& field) override;
};

}  // namespace quorbet::options
