// The type-parameter search: the path starts a type records, looked up among the
// declared parameters, without copying any node.
#include "usage/type_params.hpp"

#include "syntax/generics.hpp"
#include "syntax/ty.hpp"

namespace quorbet::usage {

// Finds which of an item's type parameters a type mentions. The declared parameters are gathered
// into one owned set, each path start a type records is looked up there, and the hits come back as
// pointers into that set. The declared set must therefore outlive its results and stay unchanged
// while they are in use, unless clone_ident_refs copies them out.
IdentSet declared_type_params(const syntax::GenericsNode& generics) {
    IdentSet out;
    for (const syntax::GenericParam& param : generics.params.items)
        if (param.is_type()) out.insert(param.ident);
    return out;
}

IdentRefSet uses_type_params(const syntax::TypeNode& node, const Options& options, const IdentSet& declared) {
    IdentRefSet out;
    const bool qself = options.include_type_path_qself();
    for (const std::uint32_t start : node.path_starts) {
        // The top bit is only a mark: 0x80000003 is skipped unless qualified selves are wanted,
        // and is otherwise masked down to token index 3.
        if ((start & syntax::kInQualifiedSelf) != 0 && !qself) continue;
        const syntax::Token& t = node.tokens[start & ~syntax::kInQualifiedSelf];
        // A parameter met twice, as `T` in `(T, Vec<T>)`, is added once; a start such as `Vec`
        // finds nothing unless it is declared.
        if (const syntax::IdentNode* found = declared.find(t)) out.insert(found);
    }
    return out;
}

bool IdentSet::insert(const syntax::IdentNode& item) {
    if (find(item) != nullptr) return false;
    items_.push_back(item);
    return true;
}

const syntax::IdentNode* IdentSet::find(const syntax::Token& t) const {
    for (const syntax::IdentNode& member : items_)
        if (member.raw() == t.raw && member.text() == t.text) return &member;
    return nullptr;
}

bool IdentRefSet::insert(const syntax::IdentNode* item) {
    for (const syntax::IdentNode* member : items_)
        if (member == item) return false;
    items_.push_back(item);
    return true;
}

IdentRefSet& union_in_place(IdentRefSet& left, const IdentRefSet& right) {
    for (const syntax::IdentNode* item : right) left.insert(item);
    return left;
}

IdentSet clone_ident_refs(const IdentRefSet& refs) {
    IdentSet out;
    out.reserve(refs.size());
    for (const syntax::IdentNode* id : refs) out.insert(*id);
    return out;
}

}  // namespace quorbet::usage
