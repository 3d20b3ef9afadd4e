// Copy, move and destruction of the generics and where nodes, compiled once here rather
// than in every source that moves or drops one. For a node that holds one of several
// forms, a copy assignment is a copy, then a move assignment.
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

GenericsNode::GenericsNode(const GenericsNode& other) = default;
GenericsNode::GenericsNode(GenericsNode&& other) noexcept = default;
GenericsNode& GenericsNode::operator=(GenericsNode&& other) noexcept = default;
GenericsNode::~GenericsNode() = default;

WhereClauseNode::WhereClauseNode(const WhereClauseNode& other) = default;
WhereClauseNode::WhereClauseNode(WhereClauseNode&& other) noexcept = default;
WhereClauseNode::~WhereClauseNode() = default;

TypeParamNode::TypeParamNode(const TypeParamNode& other) = default;
TypeParamNode::TypeParamNode(TypeParamNode&& other) noexcept = default;
TypeParamNode::~TypeParamNode() = default;

PredicateType::PredicateType(const PredicateType& other) = default;
PredicateType::PredicateType(PredicateType&& other) noexcept = default;
PredicateType::~PredicateType() = default;

PredicateLifetime::PredicateLifetime(const PredicateLifetime& other) = default;
PredicateLifetime::PredicateLifetime(PredicateLifetime&& other) noexcept = default;
PredicateLifetime::~PredicateLifetime() = default;

}  // namespace quorbet::syntax
