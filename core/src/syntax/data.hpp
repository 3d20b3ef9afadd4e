// The item grammar of a derive input: visibilities, fields, variants, the struct,
// enum or union body, and the input node itself.
#pragma once

#include "base/vec.hpp"

#include "base/maybe.hpp"
#include "syntax/attr.hpp"
#include "syntax/cursor.hpp"
#include "syntax/expr.hpp"
#include "syntax/generics.hpp"
#include "syntax/node.hpp"
#include "base/one_of.hpp"
#include "syntax/path.hpp"
#include "syntax/ty.hpp"
#include "syntax/token.hpp"

namespace quorbet::syntax {

// `pub`, `pub(crate)`, `pub(self)`, `pub(super)`, `pub(in path)`, or nothing.
struct VisibilityNode {
    // The Open token of an invisible group around the visibility, as a `$v:vis`
    // fragment gives it (an empty one when the fragment matched nothing).
    Maybe<Token> group;
    Maybe<Token> pub_token;  // absent for the inherited visibility
    Maybe<Token> paren;      // the Open token of `(...)` in a restricted one
    Maybe<Token> in_token;   // `in` of `pub(in path)`
    PathNode path;                   // `crate`, `self`, `super` or the path after `in`

    [[nodiscard]] bool is_inherited() const { return !pub_token; }
    [[nodiscard]] bool is_public() const { return pub_token && !paren; }
    [[nodiscard]] bool is_restricted() const { return paren.has_value(); }
    // The call site for the inherited visibility, which has no tokens.
    [[nodiscard]] SpanRange span_range() const;

    VisibilityNode() = default;
    // Out of line, compiled once rather than in every source that copies or drops one.
    // Nothing assigns a copy over one, so that assignment is not compiled at all.
    VisibilityNode(const VisibilityNode& other);
    VisibilityNode(VisibilityNode&& other) noexcept;
    VisibilityNode& operator=(const VisibilityNode& other) = delete;
    VisibilityNode& operator=(VisibilityNode&& other) noexcept;
    ~VisibilityNode();
};

// A named field `a: u8`, possibly with a default `a: u8 = 3`, or a tuple field `u8`.
struct FieldNode {
    Vec<AttributeNode> attrs;
    VisibilityNode vis;
    Maybe<IdentNode> ident;  // absent for a tuple field
    Maybe<Token> colon;      // set exactly when `ident` is
    TypeNode ty;
    Maybe<Token> eq;               // `=` of a default value
    Maybe<ExprNode> default_value; // set exactly when `eq` is

    // From the first attribute (or the visibility, name or type) to the end of the
    // type or default value.
    [[nodiscard]] SpanRange span_range() const;

    FieldNode() = default;
    // Out of line, compiled once rather than in every source that copies or drops one.
    // Nothing assigns over one, so neither assignment is compiled at all.
    FieldNode(const FieldNode& other);
    FieldNode(FieldNode&& other) noexcept;
    FieldNode& operator=(const FieldNode& other) = delete;
    FieldNode& operator=(FieldNode&& other) = delete;
    ~FieldNode();
};

struct FieldsNamed {
    Token brace;  // the Open token of `{...}`
    Punctuated<FieldNode> named;

    FieldsNamed() = default;
    // Out of line, compiled once rather than in every source that copies or drops one.
    // Nothing assigns over one, so neither assignment is compiled at all.
    FieldsNamed(const FieldsNamed& other);
    FieldsNamed(FieldsNamed&& other) noexcept;
    FieldsNamed& operator=(const FieldsNamed& other) = delete;
    FieldsNamed& operator=(FieldsNamed&& other) = delete;
    ~FieldsNamed();
};
struct FieldsUnnamed {
    Token paren;  // the Open token of `(...)`
    Punctuated<FieldNode> unnamed;

    FieldsUnnamed() = default;
    // Out of line, compiled once rather than in every source that copies or drops one.
    // Nothing assigns over one, so neither assignment is compiled at all.
    FieldsUnnamed(const FieldsUnnamed& other);
    FieldsUnnamed(FieldsUnnamed&& other) noexcept;
    FieldsUnnamed& operator=(const FieldsUnnamed& other) = delete;
    FieldsUnnamed& operator=(FieldsUnnamed&& other) = delete;
    ~FieldsUnnamed();
};
struct FieldsUnit {};

struct FieldsNode {
    OneOf<FieldsNamed, FieldsUnnamed, FieldsUnit> value{FieldsUnit{}};

    FieldsNode() = default;
    // One constructor per form, out of line like the members below.
    explicit FieldsNode(FieldsNamed&& form);
    explicit FieldsNode(FieldsUnnamed&& form);
    explicit FieldsNode(FieldsUnit&& form);
    // Out of line, so that a source moving or dropping a FieldsNode does not compile the
    // whole tree of forms below it again.
    FieldsNode(const FieldsNode& other);
    FieldsNode(FieldsNode&& other) noexcept;
    FieldsNode& operator=(const FieldsNode& other);
    FieldsNode& operator=(FieldsNode&& other) noexcept;
    ~FieldsNode();

    [[nodiscard]] bool is_named() const { return value.index() == 0; }
    [[nodiscard]] bool is_unnamed() const { return value.index() == 1; }
    [[nodiscard]] bool is_unit() const { return value.index() == 2; }
    // The fields in declaration order; empty for a unit body.
    [[nodiscard]] const Vec<FieldNode>& fields() const;
    [[nodiscard]] std::size_t size() const { return fields().size(); }
    // The delimited group; the call site for a unit body.
    [[nodiscard]] SpanRange span_range() const;
};

struct VariantNode {
    Vec<AttributeNode> attrs;
    // Rustc parses a visibility here and rejects it only later; it is kept so that
    // printing the variant reproduces its tokens.
    VisibilityNode vis;
    IdentNode ident;
    FieldsNode fields;
    Maybe<Token> eq;                // `=` of an explicit discriminant
    Maybe<ExprNode> discriminant;   // set exactly when `eq` is

    [[nodiscard]] SpanRange span_range() const;

    VariantNode() = default;
    // Out of line, compiled once rather than in every source that copies or drops one.
    // Nothing assigns over one, so neither assignment is compiled at all.
    VariantNode(const VariantNode& other);
    VariantNode(VariantNode&& other) noexcept;
    VariantNode& operator=(const VariantNode& other) = delete;
    VariantNode& operator=(VariantNode&& other) = delete;
    ~VariantNode();
};

struct DataStruct {
    Token struct_token;
    FieldsNode fields;
    Maybe<Token> semi;  // after a tuple or unit body
};
struct DataEnum {
    Token enum_token;
    Token brace;  // the Open token of `{...}`
    Punctuated<VariantNode> variants;
};
struct DataUnion {
    Token union_token;
    FieldsNamed fields;
};

struct DataNode {
    OneOf<DataStruct, DataEnum, DataUnion> value;

    DataNode() = default;
    // One constructor per form, out of line like the members below.
    explicit DataNode(DataStruct&& form);
    explicit DataNode(DataEnum&& form);
    explicit DataNode(DataUnion&& form);
    // Out of line, so that a source moving or dropping a DataNode does not compile the
    // whole tree of forms below it again.
    DataNode(const DataNode& other);
    DataNode(DataNode&& other) noexcept;
    DataNode& operator=(const DataNode& other);
    DataNode& operator=(DataNode&& other) noexcept;
    ~DataNode();

    [[nodiscard]] const DataStruct* as_struct() const { return get_if<DataStruct>(&value); }
    [[nodiscard]] const DataEnum* as_enum() const { return get_if<DataEnum>(&value); }
    [[nodiscard]] const DataUnion* as_union() const { return get_if<DataUnion>(&value); }
    [[nodiscard]] bool is_union() const { return as_union() != nullptr; }
    // `struct`, `enum` or `union`.
    [[nodiscard]] const Token& keyword() const;
};

struct InputNode {
    Vec<AttributeNode> attrs;
    VisibilityNode vis;
    IdentNode ident;
    // The parameters and the where clause, which a tuple struct writes after its
    // fields and every other item before its body.
    GenericsNode generics;
    DataNode data;
    SpanRange span;  // first and last token of the whole item

    [[nodiscard]] SpanRange span_range() const { return span; }

    InputNode() = default;
    // Out of line, compiled once rather than in every source that copies or drops one.
    // Nothing assigns a copy over one, so that assignment is not compiled at all.
    InputNode(const InputNode& other);
    InputNode(InputNode&& other) noexcept;
    InputNode& operator=(const InputNode& other) = delete;
    InputNode& operator=(InputNode&& other) noexcept;
    ~InputNode();
};

[[nodiscard]] VisibilityNode parse_visibility(Cursor& c);
[[nodiscard]] FieldsNamed parse_fields_named(Cursor& c);      // at the brace group
[[nodiscard]] FieldsUnnamed parse_fields_unnamed(Cursor& c);  // at the paren group
[[nodiscard]] VariantNode parse_variant(Cursor& c);
[[nodiscard]] Punctuated<VariantNode> parse_variants(Cursor& c);  // the inside of an enum's braces
// The item, from its attributes to its last token; the cursor must then be at its end.
[[nodiscard]] InputNode parse_input(Cursor& c);

void to_tokens(const VisibilityNode& vis, TokenStream& out);
void to_tokens(const FieldNode& field, TokenStream& out);
void to_tokens(const FieldsNamed& fields, TokenStream& out);
void to_tokens(const FieldsUnnamed& fields, TokenStream& out);
void to_tokens(const FieldsNode& fields, TokenStream& out);
void to_tokens(const VariantNode& variant, TokenStream& out);
void to_tokens(const Punctuated<VariantNode>& variants, TokenStream& out);
void to_tokens(const InputNode& input, TokenStream& out);

}  // namespace quorbet::syntax
