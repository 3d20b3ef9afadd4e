// The model of one field and one enum variant of a derive's request: what the option
// records read from the declaration and the generators emit code from.
#pragma once

#include "ast/data.hpp"
#include "base/maybe.hpp"
#include "base/string.hpp"
#include "base/vec.hpp"
#include "syntax/path.hpp"
#include "syntax/token.hpp"
#include "syntax/ty.hpp"

namespace quorbet::model {

// How a member without a value of its own gets one.
struct DefaultExpression {
    enum class Kind {
        Inherit,   // from the item-level default value (fields only): `__default . field`
        Explicit,  // by calling the function at `path`
        Trait,     // by the type's `Default` implementation
    };
    Kind kind = Kind::Trait;
    syntax::PathNode path;  // set for `Explicit` only

    [[nodiscard]] static DefaultExpression inherit() { return {Kind::Inherit, {}}; }
    [[nodiscard]] static DefaultExpression trait() { return {Kind::Trait, {}}; }
    [[nodiscard]] static DefaultExpression explicit_path(syntax::PathNode p) {
        return {Kind::Explicit, std::move(p)};
    }
};

// `map = "f"` or `and_then = "f"`, applied to the converted value.
struct PostfixTransform {
    syntax::IdentNode transformer;  // `map` or `and_then`, with the keyword's span
    syntax::PathNode function;      // the user's function

    PostfixTransform(syntax::IdentNode t, syntax::PathNode f) : transformer(std::move(t)), function(std::move(f)) {}
};

// One more key a field or variant is read by, and where it was given.
struct Alias {
    String name;
    syntax::SpanRange span;
};

// `attribute = "name"`: the attribute of the node that a field reads whole, by its
// path's text, and the option item that says so.
struct WholeAttribute {
    String name;
    syntax::SpanRange item;
};

struct Field {
    // The field's identifier; `__unnamed` at the call site for a tuple field.
    syntax::IdentNode ident;
    // The keyword the field is matched by: `rename`, else the item's rename rule
    // applied to the identifier's name (a raw identifier's without its `r#`).
    Maybe<String> attr_name;
    // Whether `attr_name` came from a raw identifier's name, not from `rename`.
    bool raw_keyword = false;
    // More keys it is matched by: the written aliases in source order, then the raw
    // identifier's spelling (`r#type`), which is read but never suggested.
    Vec<Alias> aliases;
    syntax::TypeNode ty;
    Maybe<DefaultExpression> default_expr;
    Maybe<syntax::PathNode> with;  // absent: `::quorbet::FromMeta::from_meta`
    Maybe<bool> skip;
    Maybe<PostfixTransform> post_transform;
    Maybe<bool> multiple;
    // `flatten`: the field's keys are read at its item's level. The keyword's span,
    // where its conflicts with other options are reported.
    Maybe<syntax::SpanRange> flatten;
    Maybe<WholeAttribute> attribute;

    Field(syntax::IdentNode id, syntax::TypeNode type);
    // Moved, never copied or assigned: only the move and the destruction exist,
    // compiled once rather than in every source that moves or drops one.
    Field(const Field& other) = delete;
    Field(Field&& other) noexcept;
    Field& operator=(const Field& other) = delete;
    Field& operator=(Field&& other) = delete;
    ~Field();

    // The keyword, set once the field is read.
    [[nodiscard]] const String& name_in_attr() const { return *attr_name; }
    // The name the field is reported by: its attribute's, else its keyword.
    [[nodiscard]] const String& key() const { return attribute ? attribute->name : name_in_attr(); }
    [[nodiscard]] bool is_skipped() const { return skip.value_or(false); }
    [[nodiscard]] bool is_multiple() const { return multiple.value_or(false); }
    // Read from the keys of its own struct at this level; a skipped field is never
    // read, so it gathers no keys either.
    [[nodiscard]] bool is_flattened() const { return flatten.has_value() && !is_skipped(); }
    // Whether nothing gives the field a value when it is not read.
    [[nodiscard]] bool required() const { return !is_multiple() && !default_expr; }
};

struct Variant {
    syntax::IdentNode ident;
    // The name the variant is matched by: `rename`, else the enum's rename rule
    // applied to the identifier's name (a raw identifier's without its `r#`).
    Maybe<String> attr_name;
    bool raw_keyword = false;
    // As a field's: the written aliases, then the raw identifier's spelling.
    Vec<Alias> aliases;
    ast::Fields<Field> data;
    Maybe<bool> skip;
    // Only inherited from the enum; a variant has no keyword for it.
    Maybe<bool> allow_unknown_fields;

    Variant(syntax::IdentNode id, ast::Fields<Field> fields);
    // Moved, never copied or assigned, as `Field`.
    Variant(const Variant& other) = delete;
    Variant(Variant&& other) noexcept;
    Variant& operator=(const Variant& other) = delete;
    Variant& operator=(Variant&& other) = delete;
    ~Variant();

    [[nodiscard]] const String& name_in_attr() const { return *attr_name; }
    [[nodiscard]] bool is_skipped() const { return skip.value_or(false); }
    [[nodiscard]] bool allows_unknown_fields() const { return allow_unknown_fields.value_or(false); }
};

// The alias names of a field or variant, in order.
template <class Member>
[[nodiscard]] Vec<String> alias_names(const Member& member) {
    Vec<String> names;
    names.reserve(member.aliases.size());
    for (const Alias& alias : member.aliases) names.push_back(alias.name);
    return names;
}

}  // namespace quorbet::model
