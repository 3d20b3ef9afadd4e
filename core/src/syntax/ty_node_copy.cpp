// Copies of the type nodes that hold one of several forms, compiled once here. A copy
// assignment is a copy, then a move assignment.
#include "syntax/ty.hpp"

namespace quorbet::syntax {

TypeNode::TypeNode(const TypeNode& other) = default;
TypeNode& TypeNode::operator=(const TypeNode& other) {
    if (this != &other) *this = TypeNode(other);
    return *this;
}

TypeParamBound::TypeParamBound(const TypeParamBound& other) = default;
TypeParamBound& TypeParamBound::operator=(const TypeParamBound& other) {
    if (this != &other) *this = TypeParamBound(other);
    return *this;
}

}  // namespace quorbet::syntax
