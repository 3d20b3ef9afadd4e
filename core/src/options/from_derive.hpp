// `FdiOptions`: the option record of the `FromDeriveInput` derive.
#pragma once


#include "base/maybe.hpp"
#include "options/mod.hpp"
#include "options/outer_from.hpp"
#include "options/shape.hpp"

namespace quorbet::options {

class FdiOptions final : public ParseAttribute, public ParseData {
public:
    // Moved, never copied or assigned: only the move and the destruction exist,
    // compiled once rather than in every source that moves or drops one.
    FdiOptions(const FdiOptions& other) = delete;
    FdiOptions(FdiOptions&& other) noexcept;
    FdiOptions& operator=(const FdiOptions& other) = delete;
    FdiOptions& operator=(FdiOptions&& other) = delete;
    ~FdiOptions();

    OuterFrom base;
    Maybe<syntax::IdentNode> vis;       // the magic field `vis`
    Maybe<syntax::IdentNode> generics;  // the magic field `generics`
    Maybe<syntax::IdentNode> data;      // the magic field `data`
    Maybe<Shape> supports;

    [[nodiscard]] static Result<FdiOptions> new_from(const syntax::InputNode& input);

    // `supports`, then the outer and item keywords.
    [[nodiscard]] Result<Unit> parse_nested(const syntax::MetaNode& meta) override;
    // `vis`, `data` and `generics` by name, then the outer magic fields and `Core`.
    [[nodiscard]] Result<Unit> parse_field(const syntax::FieldNode& field) override;

private:
    explicit FdiOptions(OuterFrom outer) : base(std::move(outer)) {}
};

}  // namespace quorbet::options
