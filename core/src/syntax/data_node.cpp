// Copy, move and destruction of the item nodes that hold one of several forms, compiled
// once here rather than in every source that moves or drops one. A copy assignment is a
// copy, then a move assignment.
#include "syntax/data.hpp"

#include <utility>

namespace quorbet::syntax {

FieldsNode::FieldsNode(FieldsNamed&& form) : value(std::move(form)) {}
FieldsNode::FieldsNode(FieldsUnnamed&& form) : value(std::move(form)) {}
FieldsNode::FieldsNode(FieldsUnit&& form) : value(std::move(form)) {}
FieldsNode::FieldsNode(const FieldsNode& other) = default;
FieldsNode::FieldsNode(FieldsNode&& other) noexcept = default;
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
DataNode& DataNode::operator=(const DataNode& other) {
    if (this != &other) *this = DataNode(other);
    return *this;
}
DataNode& DataNode::operator=(DataNode&& other) noexcept = default;
DataNode::~DataNode() = default;

}  // namespace quorbet::syntax
