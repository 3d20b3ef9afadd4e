// `InputField`: the options of one field, completed from its item's options.
#pragma once

#include "base/maybe.hpp"
#include "options/alias.hpp"
#include "options/mod.hpp"
#include "options/postfix_transform.hpp"
#include "base/string.hpp"
#include "syntax/data.hpp"
#include "syntax/path.hpp"
#include "syntax/ty.hpp"

namespace quorbet::options {

class Core;

// `attribute = "name"`: the attribute of the node that a field reads whole, and the
// option item that says so, where its errors are reported.
struct WholeAttribute {
    syntax::PathNode name;
    syntax::SpanRange item;
};

class InputField final : public ParseAttribute {
public:
    // Moved, never copied or assigned: only the move and the destruction exist,
    // compiled once rather than in every source that moves or drops one.
    InputField(const InputField& other) = delete;
    InputField(InputField&& other) noexcept;
    InputField& operator=(const InputField& other) = delete;
    InputField& operator=(InputField&& other) = delete;
    ~InputField();

    // The field's identifier; `__unnamed` at the call site for a tuple field.
    syntax::IdentNode ident;
    // The keyword the field is matched by: `rename`, else the item's rename rule
    // applied to the identifier's name (a raw identifier's without its `r#`).
    Maybe<String> attr_name;
    // Whether `attr_name` came from a raw identifier's name, not from `rename`.
    bool raw_keyword = false;
    // More keywords it is matched by, in source order.
    Vec<Alias> aliases;
    syntax::TypeNode ty;
    Maybe<DefaultExpression> default_expr;
    Maybe<syntax::PathNode> with;
    Maybe<bool> skip;
    Maybe<PostfixTransform> post_transform;
    Maybe<bool> multiple;
    // `flatten`: the field's keys are read at its item's level. The keyword's span,
    // where its conflicts with other options are reported.
    Maybe<syntax::SpanRange> flatten;
    Maybe<WholeAttribute> attribute;
    // Whether the derive reads a node, whose attributes `attribute` can name: taken
    // from the parent before the field's options are read.
    bool reads_node = false;

    // Every option absent.
    InputField(syntax::IdentNode id, syntax::TypeNode type);

    // The field's own options, then what it left open taken from `parent`.
    [[nodiscard]] static Result<InputField> from_field(const syntax::FieldNode& field, const Core* parent);

    [[nodiscard]] Result<Unit> parse_nested(const syntax::MetaNode& meta) override;
    // `attribute = "name"`: only where the derive reads a node.
    [[nodiscard]] Result<Unit> set_attribute(const syntax::MetaNode& meta);

    // The options that cannot go with `flatten` on this field, each an error at the
    // `flatten` keyword: a flattened field has no key, no conversion and no value of
    // its own, and a tuple field has no keys to flatten into.
    [[nodiscard]] Result<Unit> check_flatten(const syntax::FieldNode& field) const;
    [[nodiscard]] Result<Unit> check_attribute() const;

    // The name from the parent's rename rule unless renamed; the default resolved
    // from the field's own, the item's and `skip`, in that order.
    [[nodiscard]] InputField with_inherited(const Core& parent) &&;
};

}  // namespace quorbet::options
