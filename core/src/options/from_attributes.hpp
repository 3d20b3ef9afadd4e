// `FromAttributesOptions`: the option record of the `FromAttributes` derive.
#pragma once

#include "options/mod.hpp"
#include "options/outer_from.hpp"

namespace quorbet::options {

class FromAttributesOptions final : public ParseAttribute, public ParseData {
public:
    // Moved, never copied or assigned: only the move and the destruction exist,
    // compiled once rather than in every source that moves or drops one.
    FromAttributesOptions(const FromAttributesOptions& other) = delete;
    FromAttributesOptions(FromAttributesOptions&& other) noexcept;
    FromAttributesOptions& operator=(const FromAttributesOptions& other) = delete;
    FromAttributesOptions& operator=(FromAttributesOptions&& other) = delete;
    ~FromAttributesOptions();

    OuterFrom base;

    // Refuses a struct that names no attributes and is not a newtype: "FromAttributes
    // without attributes collects nothing".
    [[nodiscard]] static Result<FromAttributesOptions> new_from(const syntax::InputNode& input);

    [[nodiscard]] bool is_newtype() const;
    // Whether a field reads a whole attribute, which is something to collect.
    [[nodiscard]] bool reads_whole_attributes() const;

    [[nodiscard]] Result<Unit> parse_nested(const syntax::MetaNode& meta) override {
        return base.parse_nested(meta);
    }
    // Every field is an ordinary field here: the node is a bare attribute list, which
    // has no identifier and nothing to forward to an `ident` or `attrs` field.
    [[nodiscard]] Result<Unit> parse_field(const syntax::FieldNode& field) override {
        return base.container.parse_field(field);
    }

private:
    explicit FromAttributesOptions(OuterFrom outer) : base(std::move(outer)) {}
};

}  // namespace quorbet::options
