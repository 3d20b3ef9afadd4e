// `InputVariant`: the options of one enum variant and the records of its fields.
#pragma once

#include "ast/data.hpp"
#include "base/maybe.hpp"
#include "options/alias.hpp"
#include "options/input_field.hpp"
#include "options/mod.hpp"
#include "base/string.hpp"
#include "syntax/data.hpp"
#include "syntax/path.hpp"

namespace quorbet::options {

class Core;

class InputVariant final : public ParseAttribute {
public:
    // Moved, never copied or assigned: only the move and the destruction exist,
    // compiled once rather than in every source that moves or drops one.
    InputVariant(const InputVariant& other) = delete;
    InputVariant(InputVariant&& other) noexcept;
    InputVariant& operator=(const InputVariant& other) = delete;
    InputVariant& operator=(InputVariant&& other) = delete;
    ~InputVariant();

    syntax::IdentNode ident;
    // The name the variant is matched by: `rename`, else the enum's rename rule
    // applied to the identifier's name (a raw identifier's without its `r#`).
    Maybe<String> attr_name;
    // Whether `attr_name` came from a raw identifier's name, not from `rename`.
    bool raw_keyword = false;
    // More names it is matched by, in source order.
    Vec<Alias> aliases;
    ast::Fields<InputField> data;
    Maybe<bool> skip;
    // Only inherited from the enum; a variant has no keyword for it.
    Maybe<bool> allow_unknown_fields;

    // The variant's own options, then its fields (stopping at the first that fails,
    // a key or alias taken twice among them included),
    // then what it left open taken from `parent`.
    [[nodiscard]] static Result<InputVariant> from_variant(const syntax::VariantNode& variant,
                                                           const Core* parent);

    [[nodiscard]] Result<Unit> parse_nested(const syntax::MetaNode& meta) override;

    [[nodiscard]] InputVariant with_inherited(const Core& parent) &&;

private:
    InputVariant(syntax::IdentNode id, ast::Fields<InputField> fields);
};

}  // namespace quorbet::options
