// Copy, move and destruction of the meta nodes that hold a variant, compiled once
// here rather than in every source that moves or drops one. A copy assignment copies,
// then moves: the variant's own one would compile every pair of forms.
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
