// `Vec`, the engine's growable array: the part of std::vector the engine uses. Every
// element type instantiates only a handful of small functions; the storage, its
// growth, copies, erasure and insertion are compiled once and call the element type's
// operations through a small table, which byte operations leave mostly empty.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <utility>

#include "base/moves_as_bytes.hpp"
#include "base/place.hpp"

namespace quorbet {

namespace detail {

// Builds a copy of the element at `from` at `to`; the storage's code loops over a run
// and counts what it built, so that after a throwing copy it knows what to destroy.
// Null for trivially copyable elements, which are copied with memcpy. Passed only to
// the members that copy, so that a Vec of a type that cannot be copied still compiles.
using CopyElements = void (*)(void* to, const void* from);

// What a Vec knows of its element type at run time. A null operation is a byte
// operation: destroying trivially destructible elements is nothing, and relocating
// elements that move as bytes (base/moves_as_bytes.hpp) is memcpy or memmove.
struct VecType {
    std::size_t size;
    // Destroys the one element at `item`: the loop over a run of them is compiled
    // once, in the storage's code.
    void (*destroy)(void* item) noexcept;
    // Moves `n` elements from `from` to `to`, destroying the originals; the ranges may
    // overlap.
    void (*relocate)(void* to, void* from, std::size_t n) noexcept;
};

// The storage of a Vec and everything that does not depend on the element type, which
// it reads from the VecType it is given: compiled once for every element type.
class VecBase {
public:
    [[nodiscard]] std::size_t size() const { return size_; }
    [[nodiscard]] bool empty() const { return size_ == 0; }
    [[nodiscard]] std::size_t capacity() const { return capacity_; }

protected:
    VecBase() = default;
    // Copies of the `n` elements at `from`; a throwing copy destroys the ones built
    // and frees the storage before it leaves, so a Vec built so needs no cleanup of
    // its own.
    VecBase(const void* from, std::size_t n, const VecType& type, CopyElements copy);
    VecBase(VecBase&& other) noexcept;
    VecBase& operator=(VecBase&& other) = delete;
    // Does nothing: the Vec's destructor calls release(), in one call with the
    // elements' destruction.
    ~VecBase() = default;

    // Room for `n` elements in all; relocates the present ones when it grows.
    void reserve_for(std::size_t n, const VecType& type);
    // Takes in the element just built in `held` when the storage was full: the storage
    // grows to twice its capacity and the element is relocated to its end. Returns
    // where the element now is. When the storage cannot grow, the element is
    // destroyed and the Vec left as it was.
    void* take_held(void* held, const VecType& type);
    // Appends copies of the `n` elements at `from`; a throwing copy leaves the ones
    // already built in the Vec.
    void append_copies(const void* from, std::size_t n, const VecType& type, CopyElements copy);
    // Replaces the elements with copies of `other`'s; a throwing copy changes nothing.
    void assign_copies(const VecBase& other, const VecType& type, CopyElements copy);
    // Destroys the elements and takes `other`'s storage, leaving `other` empty.
    void assign_moved(VecBase& other, const VecType& type) noexcept;
    void destroy_all(const VecType& type) noexcept;
    // Destroys the elements and frees the storage.
    void release(const VecType& type) noexcept;
    void destroy_last(const VecType& type) noexcept;
    // Destroys `n` elements from index `at` and closes the gap.
    void erase_at(std::size_t at, std::size_t n, const VecType& type) noexcept;
    // Moves the elements from index `old` to the end to index `at`, keeping the order of
    // both runs.
    void rotate_tail(std::size_t at, std::size_t old, const VecType& type);
    void swap_storage(VecBase& other) noexcept;
    // `i`, when it is below size(); an internal error otherwise.
    [[nodiscard]] std::size_t checked(std::size_t i) const;
    [[nodiscard]] void* slot_at(std::size_t i, const VecType& type) const {
        return static_cast<unsigned char*>(data_) + i * type.size;
    }

    void* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

template <class T>
void copy_element(void* to, const void* from) {
    ::new (to, detail::place) T(*static_cast<const T*>(from));
}

template <class T>
void destroy_element(void* item) noexcept {
    static_cast<T*>(item)->~T();
}

// Element by element, front to back when moving down and back to front when moving up,
// so that overlapping ranges are read before they are written.
template <class T>
void relocate_elements(void* to, void* from, std::size_t n) noexcept {
    T* dst = static_cast<T*>(to);
    T* src = static_cast<T*>(from);
    if (dst < src) {
        for (std::size_t i = 0; i < n; ++i) {
            ::new (static_cast<void*>(dst + i), detail::place) T(std::move(src[i]));
            src[i].~T();
        }
    } else {
        for (std::size_t i = n; i > 0; --i) {
            ::new (static_cast<void*>(dst + i - 1), detail::place) T(std::move(src[i - 1]));
            src[i - 1].~T();
        }
    }
}

template <class T>
constexpr VecType type_of() {
    static_assert(std::is_nothrow_move_constructible_v<T>, "elements must move without throwing");
    // The storage comes from ::operator new(size), which aligns it this far only.
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "elements must not be over-aligned");
    return VecType{sizeof(T), std::is_trivially_destructible_v<T> ? nullptr : &destroy_element<T>,
                   moves_as_bytes_v<T> ? nullptr : &relocate_elements<T>};
}

// A variable template rather than a static member, so that a Vec can be declared over
// a type still being defined (a node that holds nodes of its own type): it is only
// instantiated by the members that need the element type's operations.
template <class T>
inline constexpr VecType vec_type = type_of<T>();

// Selects the constructor of a Vec of one element.
struct OneElement {};

template <class T>
inline constexpr CopyElements copy_of = std::is_trivially_copyable_v<T> ? nullptr : &copy_element<T>;

}  // namespace detail

template <class T>
class Vec : public detail::VecBase {
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    // The constructors that fill one by one delegate to the empty one: once it has
    // run, a throwing element copy destroys the elements already built.
    Vec() = default;
    Vec(std::initializer_list<T> items)
        : VecBase(items.begin(), items.size(), detail::vec_type<T>, detail::copy_of<T>) {}
    explicit Vec(std::size_t n, const T& value = T()) : Vec() {
        reserve(n);
        for (std::size_t i = 0; i < n; ++i) emplace_back(value);
    }
    template <class It, class = decltype(*std::declval<It&>()), class = decltype(++std::declval<It&>())>
    Vec(It first, It last) : Vec() {
        for (; first != last; ++first) emplace_back(*first);
    }
    // One element moved into room for one: what a Box holds. Nothing is built before
    // the storage is, and the element's move cannot throw.
    Vec(detail::OneElement, T&& value) {
        reserve_for(1, detail::vec_type<T>);
        ::new (data_, detail::place) T(std::move(value));
        size_ = 1;
    }
    Vec(const Vec& other) : VecBase(other.data_, other.size_, detail::vec_type<T>, detail::copy_of<T>) {}
    Vec(Vec&& other) noexcept = default;
    Vec& operator=(const Vec& other) {
        if (this != &other) assign_copies(other, detail::vec_type<T>, detail::copy_of<T>);
        return *this;
    }
    Vec& operator=(Vec&& other) noexcept {
        if (this != &other) assign_moved(other, detail::vec_type<T>);
        return *this;
    }
    ~Vec() { release(detail::vec_type<T>); }

    // The accessors read the storage themselves rather than through data(): each
    // call between them would be one more function per element type.
    [[nodiscard]] T* data() { return static_cast<T*>(data_); }
    [[nodiscard]] const T* data() const { return static_cast<const T*>(data_); }
    [[nodiscard]] T* begin() { return static_cast<T*>(data_); }
    [[nodiscard]] T* end() { return static_cast<T*>(data_) + size_; }
    [[nodiscard]] const T* begin() const { return static_cast<const T*>(data_); }
    [[nodiscard]] const T* end() const { return static_cast<const T*>(data_) + size_; }
    [[nodiscard]] T& operator[](std::size_t i) { return static_cast<T*>(data_)[i]; }
    [[nodiscard]] const T& operator[](std::size_t i) const { return static_cast<const T*>(data_)[i]; }
    // Checked access: an index past the end is an internal error.
    [[nodiscard]] T& at(std::size_t i) { return static_cast<T*>(data_)[checked(i)]; }
    [[nodiscard]] const T& at(std::size_t i) const { return static_cast<const T*>(data_)[checked(i)]; }
    [[nodiscard]] T& front() { return *static_cast<T*>(data_); }
    [[nodiscard]] const T& front() const { return *static_cast<const T*>(data_); }
    [[nodiscard]] T& back() { return static_cast<T*>(data_)[size_ - 1]; }
    [[nodiscard]] const T& back() const { return static_cast<const T*>(data_)[size_ - 1]; }

    void reserve(std::size_t n) { reserve_for(n, detail::vec_type<T>); }
    void push_back(const T& item) { emplace_back(item); }
    // An element that copies as bytes is built as a copy either way: one
    // emplace_back per element type rather than two.
    void push_back(T&& item) {
        if constexpr (std::is_trivially_copyable_v<T>) {
            emplace_back(static_cast<const T&>(item));
        } else {
            emplace_back(std::move(item));
        }
    }
    // The element is built once, at the end when there is room, else in `held`
    // before the storage grows, so that an argument that refers into the Vec stays
    // valid while it is built, and a throwing constructor leaves the Vec as it was.
    template <class... Args>
    T& emplace_back(Args&&... args) {
        alignas(T) unsigned char held[sizeof(T)];
        const bool room = size_ != capacity_;
        ::new (room ? static_cast<void*>(static_cast<T*>(data_) + size_) : held, detail::place)
            T(std::forward<Args>(args)...);
        if (!room) return *static_cast<T*>(take_held(held, detail::vec_type<T>));
        return static_cast<T*>(data_)[size_++];
    }
    void pop_back() { destroy_last(detail::vec_type<T>); }
    void clear() { destroy_all(detail::vec_type<T>); }
    void swap(Vec& other) noexcept { swap_storage(other); }

    // Inserts copies of [first, last) before `pos`.
    template <class It>
    T* insert(const T* pos, It first, It last) {
        const std::size_t at = static_cast<std::size_t>(pos - static_cast<T*>(data_));
        const std::size_t old = size_;
        for (; first != last; ++first) emplace_back(*first);
        rotate_tail(at, old, detail::vec_type<T>);
        return static_cast<T*>(data_) + at;
    }
    T* insert(const T* pos, std::initializer_list<T> items) {
        return insert(pos, items.begin(), items.end());
    }
    T* insert(const T* pos, T item) {
        const std::size_t at = static_cast<std::size_t>(pos - static_cast<T*>(data_));
        const std::size_t old = size_;
        emplace_back(std::move(item));
        rotate_tail(at, old, detail::vec_type<T>);
        return static_cast<T*>(data_) + at;
    }
    T* erase(const T* first, const T* last) {
        const std::size_t at = static_cast<std::size_t>(first - static_cast<T*>(data_));
        erase_at(at, static_cast<std::size_t>(last - first), detail::vec_type<T>);
        return static_cast<T*>(data_) + at;
    }
    T* erase(const T* pos) { return erase(pos, pos + 1); }

    friend bool operator==(const Vec& a, const Vec& b) {
        if (a.size_ != b.size_) return false;
        const T* x = static_cast<const T*>(a.data_);
        const T* y = static_cast<const T*>(b.data_);
        for (std::size_t i = 0; i < a.size_; ++i) {
            if (!(x[i] == y[i])) return false;
        }
        return true;
    }
    friend bool operator!=(const Vec& a, const Vec& b) { return !(a == b); }
};

}  // namespace quorbet
