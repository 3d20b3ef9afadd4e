// Copies of the type nodes that hold one of several forms (ty_node.cpp moves and drops
// them), and copy, move and destruction of the other type nodes, compiled once here. A
// copy assignment of a node with forms is a copy, then a move assignment.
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

LifetimeParam::LifetimeParam(const LifetimeParam& other) = default;
LifetimeParam::LifetimeParam(LifetimeParam&& other) noexcept = default;
LifetimeParam::~LifetimeParam() = default;

BoundLifetimes::BoundLifetimes(const BoundLifetimes& other) = default;
BoundLifetimes::BoundLifetimes(BoundLifetimes&& other) noexcept = default;
BoundLifetimes::~BoundLifetimes() = default;

TypeBareFn::TypeBareFn(const TypeBareFn& other) = default;
TypeBareFn::TypeBareFn(TypeBareFn&& other) noexcept = default;
TypeBareFn::~TypeBareFn() = default;

BareFnVariadic::BareFnVariadic(const BareFnVariadic& other) = default;
BareFnVariadic::BareFnVariadic(BareFnVariadic&& other) noexcept = default;
BareFnVariadic::~BareFnVariadic() = default;

BareFnArg::BareFnArg(const BareFnArg& other) = default;
BareFnArg::BareFnArg(BareFnArg&& other) noexcept = default;
BareFnArg::~BareFnArg() = default;

TypeReference::TypeReference(const TypeReference& other) = default;
TypeReference::TypeReference(TypeReference&& other) noexcept = default;
TypeReference::~TypeReference() = default;

}  // namespace quorbet::syntax
