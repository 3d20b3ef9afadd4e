// `FromTypeParamOptions`: the option record of the `FromTypeParam` derive.
#pragma once


#include "base/maybe.hpp"
#include "options/mod.hpp"
#include "options/outer_from.hpp"

namespace quorbet::options {

class FromTypeParamOptions final : public ParseAttribute, public ParseData {
public:
    // Moved, never copied or assigned: only the move and the destruction exist,
    // compiled once rather than in every source that moves or drops one.
    FromTypeParamOptions(const FromTypeParamOptions& other) = delete;
    FromTypeParamOptions(FromTypeParamOptions&& other) noexcept;
    FromTypeParamOptions& operator=(const FromTypeParamOptions& other) = delete;
    FromTypeParamOptions& operator=(FromTypeParamOptions&& other) = delete;
    ~FromTypeParamOptions();

    OuterFrom base;
    Maybe<syntax::IdentNode> bounds;        // the magic field `bounds`
    Maybe<syntax::IdentNode> default_type;  // the magic field `default`

    [[nodiscard]] static Result<FromTypeParamOptions> new_from(const syntax::InputNode& input);

    [[nodiscard]] Result<Unit> parse_nested(const syntax::MetaNode& meta) override {
        return base.parse_nested(meta);
    }
    // `bounds` and `default` by name, then the outer magic fields and `Core`.
    [[nodiscard]] Result<Unit> parse_field(const syntax::FieldNode& field) override;

private:
    explicit FromTypeParamOptions(OuterFrom outer) : base(std::move(outer)) {}
};

}  // namespace quorbet::options
