// Copy, move and destruction of the item nodes, compiled once here rather than in every
// source that moves or drops one. For a node that holds one of several forms, a copy
// assignment is a copy, then a move assignment.
#include "syntax/data.hpp"

#include <utility>

namespace quorbet::syntax {

// Gives the item nodes their copy, move and destruction, nearly all of it member by member.
// FieldsNode and DataNode also get one constructor per form, and the form moved in decides which
// alternative `value` holds, which the index tests and the `as_` accessors then read back. These
// two are also the nodes here that can be copy-assigned. The others are built once and then moved
// or copied whole, except that VisibilityNode and InputNode accept a move assignment.
FieldsNode::FieldsNode(FieldsNamed&& form) : value(std::move(form)) {}
FieldsNode::FieldsNode(FieldsUnnamed&& form) : value(std::move(form)) {}
FieldsNode::FieldsNode(FieldsUnit&& form) : value(std::move(form)) {}
FieldsNode::FieldsNode(const FieldsNode& other) = default;
FieldsNode::FieldsNode(FieldsNode&& other) noexcept = default;
// The copy is finished in a temporary before `*this` changes, so a copy that throws leaves the old
// value in place. The temporary is an rvalue, so the inner assignment picks the move overload and
// does not recurse.
FieldsNode& FieldsNode::operator=(const FieldsNode& other) {
    if (this != &other) *this = FieldsNode(other);
    return *this;
}
FieldsNode& FieldsNode::operator=(FieldsNode&& other) noexcept = default;
FieldsNode::~FieldsNode() = default;

DataNode::DataNode(DataStruct&& form) : value(std::move(form)) {}
DataNode::DataNode(DataEnum&& form) : value(std::move(form)) {}
DataNode::DataNode(DataUnion&& form) : value(std::move(form)) {}
DataNode::DataNode(const DataNode& other) = default;
DataNode::DataNode(DataNode&& other) noexcept = default;
// Same scheme as FieldsNode: copy first, then move over the old body; assigning a node to itself
// does nothing.
DataNode& DataNode::operator=(const DataNode& other) {
    if (this != &other) *this = DataNode(other);
    return *this;
}
DataNode& DataNode::operator=(DataNode&& other) noexcept = default;
DataNode::~DataNode() = default;

FieldNode::FieldNode(const FieldNode& other) = default;
FieldNode::FieldNode(FieldNode&& other) noexcept = default;
FieldNode::~FieldNode() = default;

VariantNode::VariantNode(const VariantNode& other) = default;
VariantNode::VariantNode(VariantNode&& other) noexcept = default;
VariantNode::~VariantNode() = default;

VisibilityNode::VisibilityNode(const VisibilityNode& other) = default;
VisibilityNode::VisibilityNode(VisibilityNode&& other) noexcept = default;
VisibilityNode& VisibilityNode::operator=(VisibilityNode&& other) noexcept = default;
VisibilityNode::~VisibilityNode() = default;

InputNode::InputNode(const InputNode& other) = default;
InputNode::InputNode(InputNode&& other) noexcept = default;
// parse_derive_input needs this one, both to store the parsed node and to reset it after a
// failure.
InputNode& InputNode::operator=(InputNode&& other) noexcept = default;
InputNode::~InputNode() = default;

FieldsNamed::FieldsNamed(const FieldsNamed& other) = default;
FieldsNamed::FieldsNamed(FieldsNamed&& other) noexcept = default;
FieldsNamed::~FieldsNamed() = default;

FieldsUnnamed::FieldsUnnamed(const FieldsUnnamed& other) = default;
FieldsUnnamed::FieldsUnnamed(FieldsUnnamed&& other) noexcept = default;
FieldsUnnamed::~FieldsUnnamed() = default;

}  // namespace quorbet::syntax
