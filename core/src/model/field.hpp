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

namespace quorbet::syntax {
struct FieldNode;
struct VariantNode;
}  // namespace quorbet::syntax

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

// What a field and a variant are matched by, so the checks of their keys are
// compiled once for both.
struct Keys {
    // The member's identifier; `__unnamed` at the call site for a tuple field.
    syntax::IdentNode ident;
    // The keyword the member is matched by: `rename`, else the item's rename rule
    // applied to the identifier's name (a raw identifier's without its `r#`).
    Maybe<String> attr_name;
    // Whether `attr_name` came from a raw identifier's name, not from `rename`.
    bool raw_keyword = false;
    // More keys it is matched by: the written aliases in source order, then the raw
    // identifier's spelling (`r#type`), which is read but never suggested.
    Vec<Alias> aliases;

    explicit Keys(syntax::IdentNode id);
    Keys(const Keys& other) = delete;
    Keys(Keys&& other) = default;
    Keys& operator=(const Keys& other) = delete;
    Keys& operator=(Keys&& other) = delete;
    ~Keys();

    // The keyword, set once the member is read.
    [[nodiscard]] const String& name_in_attr() const { return *attr_name; }
};

// The members of one list (the fields of a struct or variant, the variants of an
// enum) as their keys, read through the one accessor of the member type.
struct KeysList {
    Keys& (*at)(void* data, std::size_t index);
    void* data;
    std::size_t size;

    template <class Member>
    explicit KeysList(Vec<Member>& members) : at(&member_keys<Member>), data(members.data()), size(members.size()) {}

    [[nodiscard]] Keys& operator[](std::size_t index) const { return at(data, index); }

private:
    template <class Member>
    static Keys& member_keys(void* members, std::size_t index) {
        return static_cast<Member*>(members)[index];
    }
};

struct Field : Keys {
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

    // The node's identifier and type, no option read yet.
    explicit Field(const syntax::FieldNode& node);
    // Never copied or assigned. A list of them grows by moving their bytes, so the
    // move exists for the list's check that it cannot throw and is compiled only
    // where a field is moved; the destruction is compiled once.
    Field(const Field& other) = delete;
    Field(Field&& other) = default;
    Field& operator=(const Field& other) = delete;
    Field& operator=(Field&& other) = delete;
    ~Field();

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

struct Variant : Keys {
    ast::Fields<Field> data;
    Maybe<bool> skip;
    // Only inherited from the enum; a variant has no keyword for it.
    Maybe<bool> allow_unknown_fields;

    // The node's identifier and its fields' style, no field or option read yet.
    explicit Variant(const syntax::VariantNode& node);
    // Moved, never copied or assigned, as `Field`.
    Variant(const Variant& other) = delete;
    Variant(Variant&& other) = default;
    Variant& operator=(const Variant& other) = delete;
    Variant& operator=(Variant&& other) = delete;
    ~Variant();

    [[nodiscard]] bool is_skipped() const { return skip.value_or(false); }
    [[nodiscard]] bool allows_unknown_fields() const { return allow_unknown_fields.value_or(false); }
};

}  // namespace quorbet::model
