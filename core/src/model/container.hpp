// The model of a derive's request: the item with its fields or variants
// (`Container`), the outer options of the node-reading derives and what each of
// those derives adds. The option records fill it; the generators read it.
#pragma once

#include "ast/data.hpp"
#include "base/maybe.hpp"
#include "base/str.hpp"
#include "base/string.hpp"
#include "base/vec.hpp"
#include "model/field.hpp"
#include "syntax/generics.hpp"
#include "syntax/path.hpp"
#include "util/flag.hpp"
#include "util/path_list.hpp"

namespace quorbet::syntax {
struct InputNode;
}  // namespace quorbet::syntax

namespace quorbet::model {

// The item: its name, generics and item-level options, and a struct's style and
// fields or an enum's variants.
struct Container {
    syntax::IdentNode ident;
    syntax::GenericsNode generics;
    Maybe<DefaultExpression> default_expr;  // `Explicit` or `Trait`
    Maybe<PostfixTransform> post_transform;
    ast::Data<Variant, Field> data;
    Maybe<Vec<syntax::WherePredicateNode>> bound;
    util::Flag allow_unknown_fields;

    // The input's name and generics, and its body's shape with no fields or variants
    // yet: an enum's, or a struct's style (a union's is left a unit struct's). Built
    // where it is used and filled there, never copied, moved or assigned.
    explicit Container(const syntax::InputNode& input);
    Container(const Container& other) = delete;
    Container(Container&& other) = delete;
    Container& operator=(const Container& other) = delete;
    Container& operator=(Container&& other) = delete;
    ~Container();
};

// `supports(...)` for one field list: the shapes a variant (or a struct) may have.
struct DataShape {
    Str prefix;  // "enum_", "struct_" or empty: a literal, so the shape holds no string
    bool newtype = false;
    bool named = false;
    bool tuple = false;  // a tuple list of zero or several fields
    bool unit = false;
    bool any = false;
    bool embedded = false;  // an expression inside `Shape`'s function, else a function of its own

    // The prefix given, no flag, embedded.
    [[nodiscard]] static DataShape with_prefix(Str p) {
        DataShape shape;
        shape.prefix = p;
        shape.embedded = true;
        return shape;
    }

    [[nodiscard]] bool supports_none() const { return !(newtype || named || tuple || unit || any); }
};

// `supports(...)` for a whole input.
struct Shape {
    DataShape enum_values = DataShape::with_prefix("enum_");
    DataShape struct_values = DataShape::with_prefix("struct_");
    bool any = false;
};

// Which attributes a node-reading parser hands over unparsed: `All` (the word
// `forward_attrs`) or `Only` those in `paths` (`forward_attrs(a, b)`).
struct ForwardAttrs {
    bool all = false;
    util::PathList paths;  // for `Only`

    [[nodiscard]] static ForwardAttrs make_all() { return ForwardAttrs{true, {}}; }
    [[nodiscard]] static ForwardAttrs only(util::PathList list) { return ForwardAttrs{false, std::move(list)}; }

    // `All` is never empty; `Only` is empty when its list is.
    [[nodiscard]] bool is_empty() const { return !all && paths.paths().empty(); }
};

// The options every node-reading derive shares around its item: which attributes are
// parsed or forwarded, `from_ident`, and the magic fields `ident` and `attrs`.
struct NodeReader {
    Container container;
    util::PathList attr_names;  // `attributes(...)`
    Maybe<ForwardAttrs> forward_attrs;
    bool from_ident = false;
    Maybe<syntax::IdentNode> ident;  // the receiving struct's field `ident`
    Maybe<syntax::IdentNode> attrs;  // the receiving struct's field `attrs`

    // As `Container`, built in place and never moved.
    explicit NodeReader(const syntax::InputNode& input);
    NodeReader(const NodeReader& other) = delete;
    NodeReader(NodeReader&& other) = delete;
    NodeReader& operator=(const NodeReader& other) = delete;
    NodeReader& operator=(NodeReader&& other) = delete;
    ~NodeReader();
};

// Each node-reading derive's own magic fields (present where the receiving struct
// has a field of that name) and options.
struct FromDeriveInput {
    explicit FromDeriveInput(const syntax::InputNode& input) : outer(input) {}

    NodeReader outer;
    Maybe<syntax::IdentNode> vis;
    Maybe<syntax::IdentNode> generics;
    Maybe<syntax::IdentNode> data;
    Maybe<Shape> supports;
};

struct FromField {
    explicit FromField(const syntax::InputNode& input) : outer(input) {}

    NodeReader outer;
    Maybe<syntax::IdentNode> vis;
    Maybe<syntax::IdentNode> ty;
};

struct FromTypeParam {
    explicit FromTypeParam(const syntax::InputNode& input) : outer(input) {}

    NodeReader outer;
    Maybe<syntax::IdentNode> bounds;
    Maybe<syntax::IdentNode> default_type;  // the magic field `default`
};

struct FromVariant {
    explicit FromVariant(const syntax::InputNode& input) : outer(input) {}

    NodeReader outer;
    Maybe<syntax::IdentNode> fields;
    Maybe<syntax::IdentNode> discriminant;
    Maybe<DataShape> supports;
};

}  // namespace quorbet::model
