// `FromFieldOptions`: the option record of the `FromField` derive.
#pragma once


#include "base/maybe.hpp"
#include "options/mod.hpp"
#include "options/outer_from.hpp"

namespace quorbet::options {

class FromFieldOptions final : public ParseAttribute, public ParseData {
public:
    // Moved, never copied or assigned: only the move and the destruction exist,
    // compiled once rather than in every source that moves or drops one.
    FromFieldOptions(const FromFieldOptions& other) = delete;
    FromFieldOptions(FromFieldOptions&& other) noexcept;
    FromFieldOptions& operator=(const FromFieldOptions& other) = delete;
    FromFieldOptions& operator=(FromFieldOptions&& other) = delete;
    ~FromFieldOptions();

    OuterFrom base;
    Maybe<syntax::IdentNode> vis;  // the magic field `vis`
    Maybe<syntax::IdentNode> ty;   // the magic field `ty`

    [[nodiscard]] static Result<FromFieldOptions> new_from(const syntax::InputNode& input);

    [[nodiscard]] Result<Unit> parse_nested(const syntax::MetaNode& meta) override {
        return base.parse_nested(meta);
    }
    // `vis` and `ty` by name, then the outer magic fields and `Core`.
    [[nodiscard]] Result<Unit> parse_field(const syntax::FieldNode& field) override;

private:
    explicit FromFieldOptions(OuterFrom outer) : base(std::move(outer)) {}
};

}  // namespace quorbet::options
