// Copy, move and destruction of the path nodes that hold one of several forms, compiled
// once here rather than in every source that moves or drops a path. A copy assignment
// is a copy, then a move assignment.
#include "syntax/path.hpp"

#include <utility>

namespace quorbet::syntax {

GenericArgument::GenericArgument(LifetimeNode&& form) : value(std::move(form)) {}
GenericArgument::GenericArgument(Box<TypeNode>&& form) : value(std::move(form)) {}
GenericArgument::GenericArgument(ExprNode&& form) : value(std::move(form)) {}
GenericArgument::GenericArgument(AssocType&& form) : value(std::move(form)) {}
GenericArgument::GenericArgument(AssocConst&& form) : value(std::move(form)) {}
GenericArgument::GenericArgument(Constraint&& form) : value(std::move(form)) {}
GenericArgument::GenericArgument(const GenericArgument& other) = default;
GenericArgument::GenericArgument(GenericArgument&& other) noexcept = default;
GenericArgument& GenericArgument::operator=(const GenericArgument& other) {
    if (this != &other) *this = GenericArgument(other);
    return *this;
}
GenericArgument& GenericArgument::operator=(GenericArgument&& other) noexcept = default;
GenericArgument::~GenericArgument() = default;

PathSegment::PathSegment(const PathSegment& other) = default;
PathSegment::PathSegment(PathSegment&& other) noexcept = default;
PathSegment& PathSegment::operator=(const PathSegment& other) {
    if (this != &other) *this = PathSegment(other);
    return *this;
}
PathSegment& PathSegment::operator=(PathSegment&& other) noexcept = default;
PathSegment::~PathSegment() = default;

}  // namespace quorbet::syntax
