// Construction, move and destruction of the type nodes that hold a variant of forms,
// compiled once here rather than in every source that builds, moves or drops a type
// (ty_node_copy.cpp copies them).
#include "syntax/ty.hpp"

#include <utility>

namespace quorbet::syntax {

TypeNode::TypeNode(TypePath&& form) : value(std::move(form)) {}
TypeNode::TypeNode(TypeReference&& form) : value(std::move(form)) {}
TypeNode::TypeNode(TypePtr&& form) : value(std::move(form)) {}
TypeNode::TypeNode(TypeSlice&& form) : value(std::move(form)) {}
TypeNode::TypeNode(TypeArray&& form) : value(std::move(form)) {}
TypeNode::TypeNode(TypeTuple&& form) : value(std::move(form)) {}
TypeNode::TypeNode(TypeParen&& form) : value(std::move(form)) {}
TypeNode::TypeNode(TypeGroup&& form) : value(std::move(form)) {}
TypeNode::TypeNode(Box<TypeBareFn>&& form) : value(std::move(form)) {}
TypeNode::TypeNode(TypeImplTrait&& form) : value(std::move(form)) {}
TypeNode::TypeNode(TypeTraitObject&& form) : value(std::move(form)) {}
TypeNode::TypeNode(TypeNever&& form) : value(std::move(form)) {}
TypeNode::TypeNode(TypeInfer&& form) : value(std::move(form)) {}
TypeNode::TypeNode(TypeMacro&& form) : value(std::move(form)) {}
TypeNode::TypeNode(TypeVerbatim&& form) : value(std::move(form)) {}
TypeNode::TypeNode(TypeNode&& other) noexcept = default;
TypeNode& TypeNode::operator=(TypeNode&& other) noexcept = default;
TypeNode::~TypeNode() = default;

TypeParamBound::TypeParamBound(TraitBound&& form) : value(std::move(form)) {}
TypeParamBound::TypeParamBound(LifetimeNode&& form) : value(std::move(form)) {}
TypeParamBound::TypeParamBound(TokenStream&& form) : value(std::move(form)) {}
TypeParamBound::TypeParamBound(TypeParamBound&& other) noexcept = default;
TypeParamBound& TypeParamBound::operator=(TypeParamBound&& other) noexcept = default;
TypeParamBound::~TypeParamBound() = default;

}  // namespace quorbet::syntax
