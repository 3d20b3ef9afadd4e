// The type-parameter search: the path starts a type records, looked up among the
// declared parameters, without copying any node.
#include "usage/type_params.hpp"

#include "syntax/generics.hpp"
#include "syntax/ty.hpp"

namespace quorbet::usage {
namespace {

// The member of `declared` spelt as `t`; declared sets are small, and identifiers are
// unique in them.
const syntax::IdentNode* find_declared(const IdentSet& declared, const syntax::Token& t) {
    for (const syntax::IdentNode& id : declared)
        if (id.raw() == t.raw && id.text() == t.text) return &id;
    return nullptr;
}

}  // namespace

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
        if ((start & syntax::kInQualifiedSelf) != 0 && !qself) continue;
        const syntax::Token& t = node.tokens[start & ~syntax::kInQualifiedSelf];
        if (const syntax::IdentNode* found = find_declared(declared, t)) out.insert(found);
    }
    return out;
}

IdentRefSet uses_type_params(const syntax::IdentNode& node, const Options&, const IdentSet& declared) {
    IdentRefSet out;
    if (const syntax::IdentNode* found = find_declared(declared, node.token)) out.insert(found);
    return out;
}

IdentRefSet& union_in_place(IdentRefSet& left, const IdentRefSet& right) {
    left.insert(right.begin(), right.end());
    return left;
}

IdentSet clone_ident_refs(const IdentRefSet& refs) {
    IdentSet out;
    out.reserve(refs.size());
    for (const syntax::IdentNode* id : refs) out.insert(*id);
    return out;
}

}  // namespace quorbet::usage
