// Copy, move and destruction of the path nodes, compiled once here rather than in every
// source that moves or drops a path. For a node that holds one of several forms, a copy
// assignment is a copy, then a move assignment.
#include "syntax/path.hpp"

#include <utility>

namespace quorbet::syntax {

// Gives the path nodes their constructors, copies, moves and destructors. The nodes nest in each
// other through boxes and lists: a path holds segments, a segment holds arguments, and an argument
// can hold a type. Copying or dropping one therefore walks the whole tree below it, member by
// member. The GenericArgument constructors move their form into the variant, so the parameter type
// alone decides which alternative is held.
GenericArgument::GenericArgument(LifetimeNode&& form) : value(std::move(form)) {}
GenericArgument::GenericArgument(Box<TypeNode>&& form) : value(std::move(form)) {}
GenericArgument::GenericArgument(ExprNode&& form) : value(std::move(form)) {}
GenericArgument::GenericArgument(AssocType&& form) : value(std::move(form)) {}
GenericArgument::GenericArgument(AssocConst&& form) : value(std::move(form)) {}
GenericArgument::GenericArgument(Constraint&& form) : value(std::move(form)) {}
GenericArgument::GenericArgument(const GenericArgument& other) = default;
GenericArgument::GenericArgument(GenericArgument&& other) noexcept = default;
GenericArgument& GenericArgument::operator=(const GenericArgument& other) {
    // The temporary is an rvalue, so this calls the move assignment below and does not recurse.
    // The copy is complete before the old value is touched, so a copy that throws leaves this node
    // as it was.
    if (this != &other) *this = GenericArgument(other);
    return *this;
}
GenericArgument& GenericArgument::operator=(GenericArgument&& other) noexcept = default;
GenericArgument::~GenericArgument() = default;

PathSegment::PathSegment(const PathSegment& other) = default;
PathSegment::PathSegment(PathSegment&& other) noexcept = default;
PathSegment& PathSegment::operator=(const PathSegment& other) {
    // Assigning member by member could replace the identifier and then throw while copying the
    // arguments, leaving a segment mixed from both.
    if (this != &other) *this = PathSegment(other);
    return *this;
}
PathSegment& PathSegment::operator=(PathSegment&& other) noexcept = default;
PathSegment::~PathSegment() = default;

PathNode::PathNode(const PathNode& other) = default;
PathNode::PathNode(PathNode&& other) noexcept = default;
PathNode& PathNode::operator=(PathNode&& other) noexcept = default;
PathNode::~PathNode() = default;

AngleBracketedArgs::AngleBracketedArgs(const AngleBracketedArgs& other) = default;
AngleBracketedArgs::AngleBracketedArgs(AngleBracketedArgs&& other) noexcept = default;
AngleBracketedArgs::~AngleBracketedArgs() = default;

ParenthesizedArgs::ParenthesizedArgs(const ParenthesizedArgs& other) = default;
ParenthesizedArgs::ParenthesizedArgs(ParenthesizedArgs&& other) noexcept = default;
ParenthesizedArgs::~ParenthesizedArgs() = default;

ReturnType::ReturnType(const ReturnType& other) = default;
ReturnType::ReturnType(ReturnType&& other) noexcept = default;
ReturnType::~ReturnType() = default;

LifetimeNode::LifetimeNode(const LifetimeNode& other) = default;
LifetimeNode::LifetimeNode(LifetimeNode&& other) noexcept = default;
LifetimeNode& LifetimeNode::operator=(LifetimeNode&& other) noexcept = default;
LifetimeNode::~LifetimeNode() = default;

}  // namespace quorbet::syntax
