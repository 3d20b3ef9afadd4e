// `Core`: the item-level options every derive shares, with the records of the
// item's fields or variants.
#pragma once

#include "base/vec.hpp"

#include "ast/data.hpp"
#include "base/maybe.hpp"
#include "options/input_field.hpp"
#include "options/input_variant.hpp"
#include "options/mod.hpp"
#include "options/postfix_transform.hpp"
#include "options/rename_rule.hpp"
#include "syntax/data.hpp"
#include "syntax/generics.hpp"
#include "util/flag.hpp"

namespace quorbet::options {

class Core final : public ParseAttribute, public ParseData {
public:
    // Moved, never copied or assigned: only the move and the destruction exist,
    // compiled once rather than in every source that moves or drops one.
    Core(const Core& other) = delete;
    Core(Core&& other) noexcept;
    Core& operator=(const Core& other) = delete;
    Core& operator=(Core&& other) = delete;
    ~Core();

    syntax::IdentNode ident;
    syntax::GenericsNode generics;
    Maybe<DefaultExpression> default_expr;
    // snake_case for an enum, none for a struct, until `rename_all` says otherwise.
    RenameRule rename_rule = RenameRule::None;
    Maybe<PostfixTransform> post_transform;
    // A struct's style and field records, or an enum's variant records.
    ast::Data<InputVariant, InputField> data;
    Maybe<Vec<syntax::WherePredicateNode>> bound;
    util::Flag allow_unknown_fields;
    // Set by the node-reading derives, whose fields may read a whole attribute.
    bool reads_node = false;

    // The empty record of an input; a union fails with "Unions are not supported".
    [[nodiscard]] static Result<Core> start(const syntax::InputNode& input);

    [[nodiscard]] Result<Unit> parse_nested(const syntax::MetaNode& meta) override;
    [[nodiscard]] Result<Unit> parse_field(const syntax::FieldNode& field) override;
    [[nodiscard]] Result<Unit> parse_variant(const syntax::VariantNode& variant) override;

private:
    Core(syntax::IdentNode id, syntax::GenericsNode gen, ast::Data<InputVariant, InputField> body);
};

}  // namespace quorbet::options
