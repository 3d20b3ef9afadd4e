// The model's constructors from the syntax nodes and its destructors, compiled once.
#include "model/container.hpp"

#include "syntax/data.hpp"

namespace quorbet::model {

Keys::Keys(syntax::IdentNode id) : ident(std::move(id)) {}
Keys::~Keys() = default;

// The identifier is settled here because `Keys` has no default state, while `attr_name` stays
// absent until the field's options are read.
Field::Field(const syntax::FieldNode& node)
    : Keys(node.ident ? *node.ident : syntax::IdentNode{syntax::Token::ident("__unnamed", syntax::Span::call_site())}),
      ty(node.ty) {}
Field::~Field() = default;

Variant::Variant(const syntax::VariantNode& node) : Keys(node.ident) { data.style = ast::style_of(node.fields); }
Variant::~Variant() = default;

// `Core`'s constructor asks this shape whether the item is an enum, so it has to be taken before a
// reader is made on the container.
Container::Container(const syntax::InputNode& input) : ident(input.ident), generics(input.generics) {
    data.take_shape_of(input.data);
}
Container::~Container() = default;

NodeReader::NodeReader(const syntax::InputNode& input) : container(input) {}
NodeReader::~NodeReader() = default;

}  // namespace quorbet::model
