// The sets of the type-parameter search: identifiers kept sorted in a vector.
// They hold an item's type parameters, rarely more than a handful, so a binary
// search over a vector is as fast as hashing, iterates in a fixed order, and costs
// far less to compile than a hash table.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <utility>

#include "syntax/path.hpp"
#include "base/vec.hpp"

namespace quorbet::usage {
namespace detail {

// Identifiers by text, then rawness; spans play no part.
struct IdentLess {
    [[nodiscard]] bool operator()(const syntax::IdentNode& a, const syntax::IdentNode& b) const {
        if (a.text() != b.text()) return a.text() < b.text();
        return !a.raw() && b.raw();
    }
};

// Members of a ref set point into one declared set, where each identifier is
// unique, so the pointers themselves identify them; pointers into one array are
// ordered by `<`.
struct RefLess {
    [[nodiscard]] bool operator()(const syntax::IdentNode* a, const syntax::IdentNode* b) const {
        return a < b;
    }
};

}  // namespace detail

template <class T, class Less>
class SortedSet {
public:
    using const_iterator = typename Vec<T>::const_iterator;

    SortedSet() = default;
    SortedSet(std::initializer_list<T> items) {
        for (const T& item : items) insert(item);
    }

    // Adds `item` unless an equal member is present; true when it was added.
    bool insert(T item) {
        const std::size_t at = lower_bound(item);
        if (at < items_.size() && !Less()(item, items_[at])) return false;
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
        return true;
    }
    template <class It>
    void insert(It first, It last) {
        for (; first != last; ++first) insert(*first);
    }

    // The member equal to `item`, or null.
    [[nodiscard]] const T* find(const T& item) const {
        const std::size_t at = lower_bound(item);
        return at < items_.size() && !Less()(item, items_[at]) ? &items_[at] : nullptr;
    }
    [[nodiscard]] std::size_t count(const T& item) const { return find(item) != nullptr ? 1 : 0; }

    [[nodiscard]] std::size_t size() const { return items_.size(); }
    [[nodiscard]] bool empty() const { return items_.empty(); }
    void reserve(std::size_t n) { items_.reserve(n); }
    [[nodiscard]] const_iterator begin() const { return items_.begin(); }
    [[nodiscard]] const_iterator end() const { return items_.end(); }

private:
    // The index of the first member not less than `item`.
    [[nodiscard]] std::size_t lower_bound(const T& item) const {
        std::size_t lo = 0;
        std::size_t hi = items_.size();
        while (lo < hi) {
            const std::size_t mid = lo + (hi - lo) / 2;
            if (Less()(items_[mid], item)) {
                lo = mid + 1;
            } else {
                hi = mid;
            }
        }
        return lo;
    }

    Vec<T> items_;
};

// Owned identifiers, equal by text and rawness whatever their spans.
using IdentSet = SortedSet<syntax::IdentNode, detail::IdentLess>;
// Pointers to members of one `IdentSet`; results of the search always point into the
// declared set they were searched against.
using IdentRefSet = SortedSet<const syntax::IdentNode*, detail::RefLess>;

}  // namespace quorbet::usage
