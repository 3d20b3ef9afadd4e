// `FromVariantOptions`: the option record of the `FromVariant` derive.
#pragma once


#include "base/maybe.hpp"
#include "options/mod.hpp"
#include "options/outer_from.hpp"
#include "options/shape.hpp"

namespace quorbet::options {

class FromVariantOptions final : public ParseAttribute, public ParseData {
public:
    // Moved, never copied or assigned: only the move and the destruction exist,
    // compiled once rather than in every source that moves or drops one.
    FromVariantOptions(const FromVariantOptions& other) = delete;
    FromVariantOptions(FromVariantOptions&& other) noexcept;
    FromVariantOptions& operator=(const FromVariantOptions& other) = delete;
    FromVariantOptions& operator=(FromVariantOptions&& other) = delete;
    ~FromVariantOptions();

    OuterFrom base;
    Maybe<syntax::IdentNode> fields;        // the magic field `fields`
    Maybe<syntax::IdentNode> discriminant;  // the magic field `discriminant`
    Maybe<DataShape> supports;

    [[nodiscard]] static Result<FromVariantOptions> new_from(const syntax::InputNode& input);

    // `supports`, then the outer and item keywords.
    [[nodiscard]] Result<Unit> parse_nested(const syntax::MetaNode& meta) override;
    // `discriminant` and `fields` by name, then the outer magic fields and `Core`.
    [[nodiscard]] Result<Unit> parse_field(const syntax::FieldNode& field) override;

private:
    explicit FromVariantOptions(OuterFrom outer) : base(std::move(outer)) {}
};

}  // namespace quorbet::options
