// `FromMetaOptions`: the option record of the `FromMeta` derive, which accepts the
// item, field and variant keywords and nothing of its own.
#pragma once

#include "options/core.hpp"
#include "options/mod.hpp"

namespace quorbet::options {

class FromMetaOptions final : public ParseAttribute, public ParseData {
public:
    // Moved, never copied or assigned: only the move and the destruction exist,
    // compiled once rather than in every source that moves or drops one.
    FromMetaOptions(const FromMetaOptions& other) = delete;
    FromMetaOptions(FromMetaOptions&& other) noexcept;
    FromMetaOptions& operator=(const FromMetaOptions& other) = delete;
    FromMetaOptions& operator=(FromMetaOptions&& other) = delete;
    ~FromMetaOptions();

    Core base;

    // Starts from the input, reads its attributes, then its fields or variants. An
    // error in the item's own attributes is returned before the body is read.
    [[nodiscard]] static Result<FromMetaOptions> new_from(const syntax::InputNode& input);

    [[nodiscard]] Result<Unit> parse_nested(const syntax::MetaNode& meta) override {
        return base.parse_nested(meta);
    }
    [[nodiscard]] Result<Unit> parse_field(const syntax::FieldNode& field) override {
        return base.parse_field(field);
    }
    [[nodiscard]] Result<Unit> parse_variant(const syntax::VariantNode& variant) override {
        return base.parse_variant(variant);
    }

private:
    explicit FromMetaOptions(Core core) : base(std::move(core)) {}
};

}  // namespace quorbet::options
