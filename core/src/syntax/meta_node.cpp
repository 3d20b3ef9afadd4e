// Copy, move and destruction of the meta nodes, compiled once here rather than in every
// source that moves or drops one. For a node that holds one of several forms, a copy
// assignment is a copy, then a move assignment.
#include "syntax/meta.hpp"

namespace quorbet::syntax {

MetaNode::MetaNode(const MetaNode& other) = default;
MetaNode::MetaNode(MetaNode&& other) noexcept = default;
MetaNode& MetaNode::operator=(const MetaNode& other) {
    if (this != &other) *this = MetaNode(other);
    return *this;
}
MetaNode& MetaNode::operator=(MetaNode&& other) noexcept = default;
MetaNode::~MetaNode() = default;

NestedNode::NestedNode(const NestedNode& other) = default;
NestedNode::NestedNode(NestedNode&& other) noexcept = default;
NestedNode& NestedNode::operator=(const NestedNode& other) {
    if (this != &other) *this = NestedNode(other);
    return *this;
}
NestedNode& NestedNode::operator=(NestedNode&& other) noexcept = default;
NestedNode::~NestedNode() = default;

}  // namespace quorbet::syntax
