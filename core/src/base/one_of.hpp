// `OneOf`, the tagged union that syntax nodes hold their forms in: the part of
// std::variant they use, at a fraction of its compile cost.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

#include "base/invariant.hpp"
#include "base/moves_as_bytes.hpp"
#include "base/place.hpp"

namespace quorbet {

// The form of a OneOf that holds nothing else (a path segment without arguments).
struct NoForm {};

namespace detail {

// The position of T among Ts, or sizeof...(Ts) when it is not there.
template <class T, class... Ts>
constexpr std::size_t form_index() {
    constexpr bool same[] = {std::is_same_v<T, Ts>...};
    std::size_t i = 0;
    while (i < sizeof...(Ts) && !same[i]) ++i;
    return i;
}

template <std::size_t... N>
constexpr std::size_t largest() {
    std::size_t m = 0;
    ((m = N > m ? N : m), ...);
    return m;
}

template <class T, class... Ts>
struct FirstOf {
    using type = T;
};

}  // namespace detail

// Holds exactly one of Ts, each a distinct type; default-constructed, the first.
// Copy, move and destruction test the index form by form in one function, where
// std::variant compiles a table of functions per operation through layers of templates.
template <class... Ts>
class OneOf {
    template <class T>
    static constexpr std::size_t index_of = detail::form_index<T, Ts...>();
    // Admits only the forms of this OneOf to the members that take one.
    template <class T>
    using IfForm = std::enable_if_t<(index_of<std::decay_t<T>> < sizeof...(Ts)), int>;

public:
    // The constructors and `emplace` build the form themselves: a helper between them
    // and the placement new would be one more function per form and argument type.
    OneOf() {
        using First = typename detail::FirstOf<Ts...>::type;
        ::new (static_cast<void*>(bytes_), quorbet::detail::place) First();
    }
    template <class T, IfForm<T> = 0>
    explicit OneOf(T&& form) : index_(static_cast<unsigned char>(index_of<std::decay_t<T>>)) {
        ::new (static_cast<void*>(bytes_), quorbet::detail::place) std::decay_t<T>(std::forward<T>(form));
    }
    OneOf(const OneOf& other) { copy_from(other, std::index_sequence_for<Ts...>{}); }
    OneOf(OneOf&& other) noexcept { move_from(other, std::index_sequence_for<Ts...>{}); }
    OneOf& operator=(const OneOf& other) {
        if (this != &other) *this = OneOf(other);
        return *this;
    }
    OneOf& operator=(OneOf&& other) noexcept {
        if (this != &other) {
            destroy(std::index_sequence_for<Ts...>{});
            move_from(other, std::index_sequence_for<Ts...>{});
        }
        return *this;
    }
    template <class T, IfForm<T> = 0>
    OneOf& operator=(T&& form) {
        emplace<std::decay_t<T>>(std::forward<T>(form));
        return *this;
    }
    ~OneOf() { destroy(std::index_sequence_for<Ts...>{}); }

    // Replaces the form; the new one is built before the old one goes, so a throwing
    // constructor leaves the old form in place.
    template <class T, class... Args>
    T& emplace(Args&&... args) {
        T made(std::forward<Args>(args)...);
        destroy(std::index_sequence_for<Ts...>{});
        T* form = ::new (static_cast<void*>(bytes_), quorbet::detail::place) T(std::move(made));
        index_ = static_cast<unsigned char>(index_of<T>);
        return *form;
    }

    [[nodiscard]] std::size_t index() const { return index_; }
    template <class T>
    [[nodiscard]] bool holds() const {
        static_assert(index_of<T> < sizeof...(Ts), "not a form of this node");
        return index_ == index_of<T>;
    }
    template <class T>
    [[nodiscard]] T* get_if() {
        static_assert(index_of<T> < sizeof...(Ts), "not a form of this node");
        return index_ == index_of<T> ? std::launder(reinterpret_cast<T*>(bytes_)) : nullptr;
    }
    template <class T>
    [[nodiscard]] const T* get_if() const {
        static_assert(index_of<T> < sizeof...(Ts), "not a form of this node");
        return index_ == index_of<T> ? std::launder(reinterpret_cast<T*>(bytes_)) : nullptr;
    }
    [[nodiscard]] const void* data() const { return bytes_; }

private:
    template <std::size_t... I>
    void copy_from(const OneOf& other, std::index_sequence<I...>) {
        (void)((other.index_ == I &&
                (::new (static_cast<void*>(bytes_), quorbet::detail::place)
                     Ts(static_cast<const Ts&>(*std::launder(reinterpret_cast<Ts*>(other.bytes_)))),
                 true)) ||
               ...);
        index_ = other.index_;
    }
    template <std::size_t... I>
    void move_from(OneOf& other, std::index_sequence<I...>) {
        (void)((other.index_ == I &&
                (::new (static_cast<void*>(bytes_), quorbet::detail::place)
                     Ts(std::move(*std::launder(reinterpret_cast<Ts*>(other.bytes_)))),
                 true)) ||
               ...);
        index_ = other.index_;
    }
    template <std::size_t... I>
    void destroy(std::index_sequence<I...>) {
        (void)((index_ == I && (std::launder(reinterpret_cast<Ts*>(bytes_))->~Ts(), true)) || ...);
    }

    // The noexcept moves and `emplace`, which destroys the old form before it moves
    // the new one in, rely on this for every OneOf, whichever members a use calls.
    static_assert((std::is_nothrow_move_constructible_v<Ts> && ...),
                  "forms must move without throwing");
    static_assert(sizeof...(Ts) < 256, "the index is one byte");
    // Mutable so that the const members reach a form through the same std::launder<T>
    // instance as the others: each instance is one more function.
    alignas(Ts...) mutable unsigned char bytes_[detail::largest<sizeof(Ts)...>()];
    unsigned char index_ = 0;
};

// A OneOf relocates as bytes when each of its forms does.
template <class... Ts>
std::bool_constant<(detail::moves_as_bytes_v<Ts> && ...)> moves_as_bytes(const OneOf<Ts...>*);

template <class T, class... Ts>
[[nodiscard]] T* get_if(OneOf<Ts...>* node) {
    return node->template get_if<T>();
}
template <class T, class... Ts>
[[nodiscard]] const T* get_if(const OneOf<Ts...>* node) {
    return node->template get_if<T>();
}
template <class T, class... Ts>
[[nodiscard]] bool holds_alternative(const OneOf<Ts...>& node) {
    return node.template holds<T>();
}
template <class T, class... Ts>
[[nodiscard]] T& get(OneOf<Ts...>& node) {
    T* form = node.template get_if<T>();
    if (form == nullptr) invariant_failed("syntax node holds another form");
    return *form;
}
template <class T, class... Ts>
[[nodiscard]] const T& get(const OneOf<Ts...>& node) {
    const T* form = node.template get_if<T>();
    if (form == nullptr) invariant_failed("syntax node holds another form");
    return *form;
}

namespace detail {
template <class R, class F, class T>
R visit_form(F& f, const void* form) {
    return f(*static_cast<const T*>(form));
}
}  // namespace detail

// Calls `f` with the form `node` holds; every call must return the same type.
template <class F, class... Ts>
decltype(auto) visit(F&& f, const OneOf<Ts...>& node) {
    using R = decltype(f(std::declval<const typename detail::FirstOf<Ts...>::type&>()));
    using Fn = R (*)(F&, const void*);
    static constexpr Fn table[] = {&detail::visit_form<R, F, Ts>...};
    return table[node.index()](f, node.data());
}

}  // namespace quorbet
