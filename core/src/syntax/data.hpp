// The item grammar of a derive input: visibilities, fields, variants, the struct,
// enum or union body, and the input node itself.
#pragma once

#include <cstdint>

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
    enum class Kind : std::uint8_t { Inherited, Public, Restricted };
    Kind kind = Kind::Inherited;
    // Whether it has tokens of its own: `pub...`, or the invisible group of a `$v:vis`
    // fragment (an empty one when the fragment matched nothing).
    bool written = false;
    // The fragment's group, else from `pub` to the parenthesis of a restricted one.
    SpanRange span;
    // As syn prints it, without a fragment's group: `pub`, `pub(crate)`, `pub(in a::b)`;
    // empty for the inherited visibility.
    TokenStream tokens;

    [[nodiscard]] bool is_inherited() const { return kind == Kind::Inherited; }
    [[nodiscard]] bool is_public() const { return kind == Kind::Public; }
    [[nodiscard]] bool is_restricted() const { return kind == Kind::Restricted; }
    // The call site for the inherited visibility, which has no tokens.
    [[nodiscard]] SpanRange span_range() const { return span; }
};

// A named field `a: u8`, possibly with a default `a: u8 = 3`, or a tuple field `u8`.
struct FieldNode {
    Vec<AttributeNode> attrs;
    VisibilityNode vis;
    Maybe<IdentNode> ident;  // absent for a tuple field
    Maybe<Token> colon;      // set exactly when `ident` is
    TypeNode ty;
    Maybe<Token> eq;         // `=` of a default value
    ExprNode default_value;  // empty unless `eq` is set

    // From the first attribute (or the visibility, name or type) to the end of the
    // type or default value.
    [[nodiscard]] SpanRange span_range() const;
};

struct FieldsNamed {
    Token brace;  // the Open token of `{...}`
    Punctuated<FieldNode> named;
};
struct FieldsUnnamed {
    Token paren;  // the Open token of `(...)`
    Punctuated<FieldNode> unnamed;
};
struct FieldsUnit {};

struct FieldsNode {
    OneOf<FieldsNamed, FieldsUnnamed, FieldsUnit> value{FieldsUnit{}};

    FieldsNode() = default;
    explicit FieldsNode(FieldsNamed&& form) : value(std::move(form)) {}
    explicit FieldsNode(FieldsUnnamed&& form) : value(std::move(form)) {}
    explicit FieldsNode(FieldsUnit&& form) : value(std::move(form)) {}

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
    Maybe<Token> eq;        // `=` of an explicit discriminant
    ExprNode discriminant;  // empty unless `eq` is set

    [[nodiscard]] SpanRange span_range() const;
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
    explicit DataNode(DataStruct&& form) : value(std::move(form)) {}
    explicit DataNode(DataEnum&& form) : value(std::move(form)) {}
    explicit DataNode(DataUnion&& form) : value(std::move(form)) {}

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

};

[[nodiscard]] VisibilityNode parse_visibility(Cursor& c);
[[nodiscard]] FieldsNamed parse_fields_named(Cursor& c);      // at the brace group
[[nodiscard]] FieldsUnnamed parse_fields_unnamed(Cursor& c);  // at the paren group
[[nodiscard]] VariantNode parse_variant(Cursor& c);
[[nodiscard]] Punctuated<VariantNode> parse_variants(Cursor& c);  // the inside of an enum's braces
// The item, from its attributes to its last token; the cursor must then be at its end.
[[nodiscard]] InputNode parse_input(Cursor& c);

// Printers of the item nodes as syn prints them, for the differential dump and the
// tests (debug_items.cpp, left out of users' builds).
void to_tokens(const VisibilityNode& vis, TokenStream& out);
void to_tokens(const FieldNode& field, TokenStream& out);
void to_tokens(const FieldsNamed& fields, TokenStream& out);
void to_tokens(const FieldsUnnamed& fields, TokenStream& out);
void to_tokens(const FieldsNode& fields, TokenStream& out);
void to_tokens(const VariantNode& variant, TokenStream& out);
void to_tokens(const Punctuated<VariantNode>& variants, TokenStream& out);
void to_tokens(const InputNode& input, TokenStream& out);

}  // namespace quorbet::syntax
