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
    // type or default value. Defined with the item printers (debug_items.cpp), out of
    // users' builds.
    [[nodiscard]] SpanRange span_range() const;
};

// The body of a struct, a variant or a union: `{ a: u8 }`, `(u8)` or nothing.
struct FieldsNode {
    enum class Kind : std::uint8_t { Named, Unnamed, Unit };
    Kind kind = Kind::Unit;
    Token delimiter;             // the Open token of `{...}` or `(...)`
    Punctuated<FieldNode> list;  // separated by `,`; empty for a unit body

    [[nodiscard]] bool is_named() const { return kind == Kind::Named; }
    [[nodiscard]] bool is_unnamed() const { return kind == Kind::Unnamed; }
    [[nodiscard]] bool is_unit() const { return kind == Kind::Unit; }
    // The fields in declaration order; empty for a unit body.
    [[nodiscard]] const Vec<FieldNode>& fields() const { return list.items; }
    [[nodiscard]] std::size_t size() const { return list.size(); }
    // The delimited group; the call site for a unit body. Defined with the item
    // printers (debug_items.cpp), out of users' builds.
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

// A struct's, an enum's or a union's body; the members of the other kinds stay empty.
struct DataNode {
    enum class Kind : std::uint8_t { Struct, Enum, Union };
    Kind kind = Kind::Struct;
    Token keyword_token;  // `struct`, `enum` or `union`
    FieldsNode fields;    // a struct's or a union's (always named for a union)
    Maybe<Token> semi;    // after a tuple or unit struct's body
    Token brace;          // an enum's Open token of `{...}`
    Punctuated<VariantNode> variants;  // an enum's

    [[nodiscard]] const DataNode* as_struct() const { return kind == Kind::Struct ? this : nullptr; }
    [[nodiscard]] const DataNode* as_enum() const { return kind == Kind::Enum ? this : nullptr; }
    [[nodiscard]] const DataNode* as_union() const { return kind == Kind::Union ? this : nullptr; }
    [[nodiscard]] bool is_union() const { return kind == Kind::Union; }
    [[nodiscard]] const Token& keyword() const { return keyword_token; }
};

// The node seen as one kind of body, as `as_struct()`, `as_enum()`, `as_union()` give it.
using DataStruct = DataNode;
using DataEnum = DataNode;
using DataUnion = DataNode;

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

void parse_visibility(Cursor& c, VisibilityNode& vis);  // into an inherited `vis`
namespace detail {
// The first token of a node that starts with attributes and a visibility.
[[nodiscard]] Span first_span(const Vec<AttributeNode>& attrs, const VisibilityNode& vis, Span otherwise);
}  // namespace detail
// At the brace group of a Named body or the parenthesis group of an Unnamed one,
// read into an empty `fields`.
void parse_fields(Cursor& c, FieldsNode::Kind kind, FieldsNode& fields);
void parse_variant(Cursor& c, VariantNode& variant);  // into an empty `variant`
void parse_variants(Cursor& c, Punctuated<VariantNode>& list);  // the inside of an enum's braces
// The item, from its attributes to its last token, read into an empty `node`; the
// cursor must then be at its end.
void parse_input(Cursor& c, InputNode& node);

// Printers of the item nodes as syn prints them, for the differential dump and the
// tests (debug_items.cpp, left out of users' builds).
void to_tokens(const VisibilityNode& vis, TokenStream& out);
void to_tokens(const FieldNode& field, TokenStream& out);
void to_tokens(const FieldsNode& fields, TokenStream& out);
void to_tokens(const VariantNode& variant, TokenStream& out);
void to_tokens(const Punctuated<VariantNode>& variants, TokenStream& out);
void to_tokens(const InputNode& input, TokenStream& out);

}  // namespace quorbet::syntax
