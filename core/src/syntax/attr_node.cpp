// Copy, move and destruction of the attribute nodes, compiled once here rather than in
// every source that moves or drops one. For a node that holds one of several forms, a
// copy assignment is a copy, then a move assignment.
#include "syntax/attr.hpp"

namespace quorbet::syntax {

AttributeNode::AttributeNode(const AttributeNode& other) = default;
AttributeNode::AttributeNode(AttributeNode&& other) noexcept = default;
AttributeNode& AttributeNode::operator=(const AttributeNode& other) {
    if (this != &other) *this = AttributeNode(other);
    return *this;
}
AttributeNode& AttributeNode::operator=(AttributeNode&& other) noexcept = default;
AttributeNode::~AttributeNode() = default;

AttrNameValue::AttrNameValue(const AttrNameValue& other) = default;
AttrNameValue::AttrNameValue(AttrNameValue&& other) noexcept = default;
AttrNameValue::~AttrNameValue() = default;

}  // namespace quorbet::syntax
