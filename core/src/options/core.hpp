// `Core`: the reader of the item-level options every derive shares, which reads the
// item's fields and variants too.
#pragma once

#include "model/container.hpp"
#include "options/mod.hpp"
#include "options/rename_rule.hpp"
#include "syntax/data.hpp"

namespace quorbet::options {

class Core final : public ParseInput {
public:
    // Fills `target`, which outlives the reader. `node`: whether the derive reads a
    // node, whose fields may read a whole attribute.
    Core(model::Container& target, bool node);

    model::Container& item;
    // snake_case for an enum, none for a struct, until `rename_all` says otherwise.
    RenameRule rename_rule = RenameRule::None;
    bool reads_node;

    [[nodiscard]] Result<Unit> parse_nested(const syntax::MetaNode& meta) override;
    [[nodiscard]] Result<Unit> parse_field(const syntax::FieldNode& field) override;
    [[nodiscard]] Result<Unit> parse_variant(const syntax::VariantNode& variant) override;

    // Once the body is read: the raw spellings that no sibling's key takes.
    void finish();
};

// Fills `item` through `record` from a whole input: a union fails with "Unions are not
// supported"; else the input's own attributes, then, only if they had no error, its
// body, and the item's body is finished.
[[nodiscard]] Result<Unit> read_item(ParseInput& record, Core& item, const syntax::InputNode& input);

}  // namespace quorbet::options
