// `FdiOptions`: the reader of the `FromDeriveInput` derive's options.
#pragma once

#include "model/container.hpp"
#include "options/mod.hpp"
#include "options/outer_from.hpp"

namespace quorbet::options {

class FdiOptions final : public ParseInput {
public:
    // Fills `target`, which outlives the reader.
    explicit FdiOptions(model::FromDeriveInput& target) : request(target), base(target.outer) {}

    model::FromDeriveInput& request;
    OuterFrom base;

    [[nodiscard]] static Result<model::FromDeriveInput> new_from(const syntax::InputNode& input);

    // `supports`, then the outer and item keywords.
    [[nodiscard]] Result<Unit> parse_nested(const syntax::MetaNode& meta) override;
    // `vis`, `data` and `generics` by name, then the outer magic fields and `Core`.
    [[nodiscard]] Result<Unit> parse_field(const syntax::FieldNode& field) override;
};

}  // namespace quorbet::options
