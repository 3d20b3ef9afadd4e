// Which of an item's declared type parameters a type, path or bound uses: the search
// that decides which parameters a generated impl bounds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_set>

#include "maybe.hpp"
#include "syntax/node.hpp"
#include "syntax/path.hpp"
#include "usage/options.hpp"

namespace quorbet::syntax {
struct GenericsNode;
}  // namespace quorbet::syntax

namespace quorbet::usage {
namespace detail {

// FNV-1a over the identifier's text, with rawness mixed in: identifiers are few and
// short, and the sets only answer membership.
[[nodiscard]] constexpr std::uint64_t hash_ident(std::string_view text, bool raw) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (char ch : text) {
        h ^= static_cast<unsigned char>(ch);
        h *= 0x100000001b3ULL;
    }
    return raw ? ~h : h;
}

struct IdentHash {
    [[nodiscard]] std::size_t operator()(const syntax::IdentNode& id) const {
        return static_cast<std::size_t>(hash_ident(id.text(), id.raw()));
    }
    [[nodiscard]] std::size_t operator()(const syntax::IdentNode* id) const { return (*this)(*id); }
};

// Members of a ref set point into one declared set, where each identifier is unique,
// so comparing what they point at agrees with comparing the pointers.
struct IdentRefEq {
    [[nodiscard]] bool operator()(const syntax::IdentNode* a, const syntax::IdentNode* b) const {
        return *a == *b;
    }
};

}  // namespace detail

// Owned identifiers, equal by text and rawness whatever their spans.
using IdentSet = std::unordered_set<syntax::IdentNode, detail::IdentHash>;
// Pointers to members of one `IdentSet`; results of the search always point into the
// declared set they were searched against.
using IdentRefSet = std::unordered_set<const syntax::IdentNode*, detail::IdentHash, detail::IdentRefEq>;

// The item's type parameters, as the declared set of a search.
[[nodiscard]] IdentSet declared_type_params(const syntax::GenericsNode& generics);

// The members of `declared` that the node uses.
[[nodiscard]] IdentRefSet uses_type_params(const syntax::TypeNode& node, const Options& options,
                                           const IdentSet& declared);
[[nodiscard]] IdentRefSet uses_type_params(const syntax::PathNode& node, const Options& options,
                                           const IdentSet& declared);
// The qualified self's own type `Q`; a type path looks into it only when the
// options include qualified selves.
[[nodiscard]] IdentRefSet uses_type_params(const syntax::QSelf& node, const Options& options,
                                           const IdentSet& declared);
[[nodiscard]] IdentRefSet uses_type_params(const syntax::AngleBracketedArgs& node,
                                           const Options& options, const IdentSet& declared);
[[nodiscard]] IdentRefSet uses_type_params(const syntax::ParenthesizedArgs& node,
                                           const Options& options, const IdentSet& declared);
[[nodiscard]] IdentRefSet uses_type_params(const syntax::GenericArgument& node,
                                           const Options& options, const IdentSet& declared);
[[nodiscard]] IdentRefSet uses_type_params(const syntax::AssocType& node, const Options& options,
                                           const IdentSet& declared);
[[nodiscard]] IdentRefSet uses_type_params(const syntax::Constraint& node, const Options& options,
                                           const IdentSet& declared);
[[nodiscard]] IdentRefSet uses_type_params(const syntax::TypeParamBound& node,
                                           const Options& options, const IdentSet& declared);
[[nodiscard]] IdentRefSet uses_type_params(const syntax::TraitBound& node, const Options& options,
                                           const IdentSet& declared);
[[nodiscard]] IdentRefSet uses_type_params(const syntax::BareFnArg& node, const Options& options,
                                           const IdentSet& declared);
[[nodiscard]] IdentRefSet uses_type_params(const syntax::ReturnType& node, const Options& options,
                                           const IdentSet& declared);
[[nodiscard]] IdentRefSet uses_type_params(const syntax::IdentNode& node, const Options& options,
                                           const IdentSet& declared);

// Adds every member of `right` to `left`.
IdentRefSet& union_in_place(IdentRefSet& left, const IdentRefSet& right);

// Optional nodes (absent uses nothing) and punctuated sequences of any of the above.
template <class T>
[[nodiscard]] IdentRefSet uses_type_params(const Maybe<T>& node, const Options& options,
                                           const IdentSet& declared);
template <class T>
[[nodiscard]] IdentRefSet uses_type_params(const syntax::Box<T>& node, const Options& options,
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

template <class T>
IdentRefSet uses_type_params(const syntax::Box<T>& node, const Options& options,
                             const IdentSet& declared) {
    return node ? uses_type_params(*node, options, declared) : IdentRefSet();
}

template <class T, class Sep>
IdentRefSet uses_type_params(const syntax::Punctuated<T, Sep>& nodes, const Options& options,
                             const IdentSet& declared) {
    return collect_type_params(nodes.items, options, declared);
}

}  // namespace quorbet::usage
