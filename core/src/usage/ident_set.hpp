// The sets of the type-parameter search: identifiers, and references to them, each
// kept once in a vector in the order they were first added. They hold an item's
// type parameters, rarely more than a handful, so a linear search is as fast as
// hashing and costs far less to compile than a hash table; no output depends on
// their order.
#pragma once

#include <cstddef>
#include <initializer_list>

#include "syntax/path.hpp"
#include "base/vec.hpp"

namespace quorbet::usage {

// Owned identifiers, equal by text and rawness whatever their spans.
class IdentSet {
public:
    using const_iterator = Vec<syntax::IdentNode>::const_iterator;

    IdentSet() = default;
    IdentSet(std::initializer_list<syntax::IdentNode> items) {
        for (const syntax::IdentNode& item : items) insert(item);
    }

    // Adds `item` unless an equal member is present; true when it was added.
    bool insert(const syntax::IdentNode& item);
    // The member equal to `item`, or spelt as the identifier token `t`; else null.
    [[nodiscard]] const syntax::IdentNode* find(const syntax::IdentNode& item) const { return find(item.token); }
    [[nodiscard]] const syntax::IdentNode* find(const syntax::Token& t) const;
    [[nodiscard]] std::size_t count(const syntax::IdentNode& item) const { return find(item) != nullptr ? 1 : 0; }

    [[nodiscard]] std::size_t size() const { return items_.size(); }
    [[nodiscard]] bool empty() const { return items_.empty(); }
    void reserve(std::size_t n) { items_.reserve(n); }
    [[nodiscard]] const_iterator begin() const { return items_.begin(); }
    [[nodiscard]] const_iterator end() const { return items_.end(); }

private:
    Vec<syntax::IdentNode> items_;
};

// Pointers to members of one `IdentSet`; results of the search always point into the
// declared set they were searched against. Each identifier of a declared set is
// unique, so the pointers themselves identify them.
class IdentRefSet {
public:
    using const_iterator = Vec<const syntax::IdentNode*>::const_iterator;

    // Adds `item` unless it is present; true when it was added.
    bool insert(const syntax::IdentNode* item);

    [[nodiscard]] std::size_t size() const { return items_.size(); }
    [[nodiscard]] bool empty() const { return items_.empty(); }
    void reserve(std::size_t n) { items_.reserve(n); }
    [[nodiscard]] const_iterator begin() const { return items_.begin(); }
    [[nodiscard]] const_iterator end() const { return items_.end(); }

private:
    Vec<const syntax::IdentNode*> items_;
};

}  // namespace quorbet::usage
