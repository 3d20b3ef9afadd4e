// Which of an item's declared type parameters a type uses: the search
// that decides which parameters a generated impl bounds.
#pragma once

#include "base/maybe.hpp"
#include "syntax/node.hpp"
#include "syntax/path.hpp"
#include "syntax/ty.hpp"
#include "usage/ident_set.hpp"
#include "usage/options.hpp"

namespace quorbet::syntax {
struct GenericsNode;
}  // namespace quorbet::syntax

namespace quorbet::usage {

// The item's type parameters, as the declared set of a search.
[[nodiscard]] IdentSet declared_type_params(const syntax::GenericsNode& generics);

// The members of `declared` that the node uses: the declared parameters that start
// one of its paths. A path inside the `Q` of `<Q as Trait>::Name` counts only when the
// options include qualified selves.
[[nodiscard]] IdentRefSet uses_type_params(const syntax::TypeNode& node, const Options& options,
                                           const IdentSet& declared);
[[nodiscard]] inline IdentRefSet uses_type_params(const syntax::IdentNode& node, const Options&,
                                                  const IdentSet& declared) {
    IdentRefSet out;
    if (const syntax::IdentNode* found = declared.find(node.token)) out.insert(found);
    return out;
}

// Adds every member of `right` to `left`.
IdentRefSet& union_in_place(IdentRefSet& left, const IdentRefSet& right);

// Optional nodes (absent uses nothing) and punctuated sequences of any of the above.
template <class T>
[[nodiscard]] IdentRefSet uses_type_params(const Maybe<T>& node, const Options& options,
                                           const IdentSet& declared);
template <class T, class Sep>
[[nodiscard]] IdentRefSet uses_type_params(const syntax::Punctuated<T, Sep>& nodes,
                                           const Options& options, const IdentSet& declared);

// The union of `uses_type_params` over a sequence of items. An item type of another
// module offers the search as a free `uses_type_params` beside it (found by ADL).
template <class Items>
[[nodiscard]] IdentRefSet collect_type_params(const Items& items, const Options& options,
                                              const IdentSet& declared) {
    IdentRefSet running;
    running.reserve(declared.size());
    for (const auto& item : items) union_in_place(running, uses_type_params(item, options, declared));
    return running;
}

// The same union, copied into a new owned set.
[[nodiscard]] IdentSet clone_ident_refs(const IdentRefSet& refs);
template <class Items>
[[nodiscard]] IdentSet collect_type_params_cloned(const Items& items, const Options& options,
                                                  const IdentSet& declared) {
    return clone_ident_refs(collect_type_params(items, options, declared));
}

template <class T>
IdentRefSet uses_type_params(const Maybe<T>& node, const Options& options,
                             const IdentSet& declared) {
    return node ? uses_type_params(*node, options, declared) : IdentRefSet();
}

template <class T, class Sep>
IdentRefSet uses_type_params(const syntax::Punctuated<T, Sep>& nodes, const Options& options,
                             const IdentSet& declared) {
    return collect_type_params(nodes.items, options, declared);
}

}  // namespace quorbet::usage
