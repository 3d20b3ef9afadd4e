// `InputVariant`: the reader of one enum variant's options and of its fields.
#pragma once

#include "model/field.hpp"
#include "options/mod.hpp"
#include "syntax/data.hpp"

namespace quorbet::options {

class Core;

class InputVariant final : public ParseAttribute {
public:
    // Fills `variant`, which outlives the reader.
    explicit InputVariant(model::Variant& variant) : variant_(variant) {}

    // Appends the variant's record to `variants` and fills it there: its own options,
    // then its fields (stopping at the first that fails, a key or alias taken twice
    // among them included), then what it left open taken from `parent`, then its keys
    // checked against the earlier variants'. A record that fails is left last in
    // `variants`, for the caller to drop.
    [[nodiscard]] static Result<Unit> read_into(Vec<model::Variant>& variants, const syntax::VariantNode& node,
                                                const Core& parent);

    [[nodiscard]] Result<Unit> parse_nested(const syntax::MetaNode& meta) override;

    void inherit(const Core& parent);

private:
    model::Variant& variant_;
};

}  // namespace quorbet::options
