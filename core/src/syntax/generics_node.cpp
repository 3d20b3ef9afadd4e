// Copy, move and destruction of the generics and where nodes that hold one of several
// forms, compiled once here rather than in every source that moves or drops one. A copy
// assignment is a copy, then a move assignment.
#include "syntax/generics.hpp"

#include <utility>

namespace quorbet::syntax {

GenericParam::GenericParam(LifetimeParam&& form) : value(std::move(form)) {}
GenericParam::GenericParam(TypeParamNode&& form) : value(std::move(form)) {}
GenericParam::GenericParam(ConstParam&& form) : value(std::move(form)) {}
GenericParam::GenericParam(const GenericParam& other) = default;
GenericParam::GenericParam(GenericParam&& other) noexcept = default;
GenericParam& GenericParam::operator=(const GenericParam& other) {
    if (this != &other) *this = GenericParam(other);
    return *this;
}
GenericParam& GenericParam::operator=(GenericParam&& other) noexcept = default;
GenericParam::~GenericParam() = default;

WherePredicateNode::WherePredicateNode(const WherePredicateNode& other) = default;
WherePredicateNode::WherePredicateNode(WherePredicateNode&& other) noexcept = default;
WherePredicateNode& WherePredicateNode::operator=(const WherePredicateNode& other) {
    if (this != &other) *this = WherePredicateNode(other);
    return *this;
}
WherePredicateNode& WherePredicateNode::operator=(WherePredicateNode&& other) noexcept = default;
WherePredicateNode::~WherePredicateNode() = default;

}  // namespace quorbet::syntax
