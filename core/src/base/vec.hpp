// `Vec`, the engine's growable array: the part of std::vector the engine uses. Every
// element type instantiates only a handful of small functions; the storage, its
// growth and everything that does not depend on the element type are compiled once.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <utility>

#include "base/place.hpp"

namespace quorbet {

namespace detail {

// What a Vec knows of its element type at run time: its size, and how to move
// elements into fresh storage (destroying the originals).
struct VecType {
    std::size_t size;
    void (*relocate)(void* to, void* from, std::size_t n);
};

// The storage of a Vec, independent of the element type.
class VecBase {
public:
    [[nodiscard]] std::size_t size() const { return size_; }
    [[nodiscard]] bool empty() const { return size_ == 0; }
    [[nodiscard]] std::size_t capacity() const { return capacity_; }

protected:
    VecBase() = default;
    VecBase(VecBase&& other) noexcept;
    VecBase& operator=(VecBase&& other) = delete;
    ~VecBase();

    // Room for `n` elements in all; relocates the present ones when it grows.
    void reserve_for(std::size_t n, const VecType& type);
    // Room for one more element in fresh storage of twice the capacity, taken before
    // the element is built there and adopted after: an argument that refers into the
    // Vec stays valid while the element is built, and a throwing constructor leaves the
    // Vec as it was (the fresh storage is freed unadopted).
    class Growth {
    public:
        Growth(VecBase& vec, const VecType& type);
        Growth(const Growth&) = delete;
        Growth& operator=(const Growth&) = delete;
        ~Growth();

        // Where the new element goes: index size() of the fresh storage.
        [[nodiscard]] void* slot() const;
        // Relocates the present elements in front of the new one and adopts the storage.
        void adopt();

    private:
        VecBase& vec_;
        const VecType& type_;
        std::size_t capacity_;
        void* fresh_;
    };
    void swap_storage(VecBase& other) noexcept;
    // `i`, when it is below size(); throws OutOfRange otherwise.
    [[nodiscard]] std::size_t checked(std::size_t i) const;

    void* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

template <class T>
void relocate(void* to, void* from, std::size_t n) {
    T* dst = static_cast<T*>(to);
    T* src = static_cast<T*>(from);
    for (std::size_t i = 0; i < n; ++i) {
        ::new (static_cast<void*>(dst + i), detail::place) T(std::move(src[i]));
        src[i].~T();
    }
}

template <class T>
constexpr VecType type_of() {
    static_assert(std::is_nothrow_move_constructible_v<T>, "elements must move without throwing");
    return VecType{sizeof(T), &relocate<T>};
}

// A variable template rather than a static member, so that a Vec can be declared over
// a type still being defined (a node that holds nodes of its own type): it is only
// instantiated by the members that grow the storage.
template <class T>
inline constexpr VecType vec_type = type_of<T>();

}  // namespace detail

template <class T>
class Vec : public detail::VecBase {
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    // The constructors that fill delegate to the empty one: once it has run, a
    // throwing element copy destroys the elements already built.
    Vec() = default;
    Vec(std::initializer_list<T> items) : Vec() { append_copies(items.begin(), items.end()); }
    explicit Vec(std::size_t n, const T& value = T()) : Vec() {
        reserve(n);
        for (std::size_t i = 0; i < n; ++i) emplace_back(value);
    }
    template <class It, class = decltype(*std::declval<It&>()), class = decltype(++std::declval<It&>())>
    Vec(It first, It last) : Vec() {
        for (; first != last; ++first) emplace_back(*first);
    }
    Vec(const Vec& other) : Vec() {
        const T* items = static_cast<const T*>(other.data_);
        append_copies(items, items + other.size_);
    }
    Vec(Vec&& other) noexcept = default;
    Vec& operator=(const Vec& other) {
        if (this != &other) {
            Vec copy(other);
            swap_storage(copy);
        }
        return *this;
    }
    Vec& operator=(Vec&& other) noexcept {
        if (this != &other) {
            clear();
            swap_storage(other);
        }
        return *this;
    }
    ~Vec() { clear(); }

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
    // Checked access: an index past the end throws OutOfRange.
    [[nodiscard]] T& at(std::size_t i) { return static_cast<T*>(data_)[checked(i)]; }
    [[nodiscard]] const T& at(std::size_t i) const { return static_cast<const T*>(data_)[checked(i)]; }
    [[nodiscard]] T& front() { return *static_cast<T*>(data_); }
    [[nodiscard]] const T& front() const { return *static_cast<const T*>(data_); }
    [[nodiscard]] T& back() { return static_cast<T*>(data_)[size_ - 1]; }
    [[nodiscard]] const T& back() const { return static_cast<const T*>(data_)[size_ - 1]; }

    void reserve(std::size_t n) { reserve_for(n, detail::vec_type<T>); }
    void push_back(const T& item) { emplace_back(item); }
    void push_back(T&& item) { emplace_back(std::move(item)); }
    template <class... Args>
    T& emplace_back(Args&&... args) {
        if (size_ != capacity_) {
            void* end = static_cast<T*>(data_) + size_;
            T* slot = ::new (end, detail::place) T(std::forward<Args>(args)...);
            ++size_;
            return *slot;
        }
        Growth growth(*this, detail::vec_type<T>);
        T* slot = ::new (growth.slot(), detail::place) T(std::forward<Args>(args)...);
        growth.adopt();
        return *slot;
    }
    void pop_back() {
        --size_;
        static_cast<T*>(data_)[size_].~T();
    }
    void clear() {
        T* items = static_cast<T*>(data_);
        for (std::size_t i = size_; i > 0; --i) items[i - 1].~T();
        size_ = 0;
    }
    void swap(Vec& other) noexcept { swap_storage(other); }

    // Inserts copies of [first, last) before `pos`.
    template <class It>
    T* insert(const T* pos, It first, It last) {
        const std::size_t at = static_cast<std::size_t>(pos - static_cast<T*>(data_));
        const std::size_t old = size_;
        for (; first != last; ++first) emplace_back(*first);
        rotate_tail(at, old);
        return static_cast<T*>(data_) + at;
    }
    T* insert(const T* pos, std::initializer_list<T> items) {
        return insert(pos, items.begin(), items.end());
    }
    T* insert(const T* pos, T item) {
        const std::size_t at = static_cast<std::size_t>(pos - static_cast<T*>(data_));
        const std::size_t old = size_;
        emplace_back(std::move(item));
        rotate_tail(at, old);
        return static_cast<T*>(data_) + at;
    }
    T* erase(const T* first, const T* last) {
        const std::size_t at = static_cast<std::size_t>(first - static_cast<T*>(data_));
        const std::size_t n = static_cast<std::size_t>(last - first);
        T* items = static_cast<T*>(data_);
        for (std::size_t i = at; i + n < size_; ++i) items[i] = std::move(items[i + n]);
        for (std::size_t i = 0; i < n; ++i) pop_back();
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

private:
    template <class It>
    void append_copies(It first, It last) {
        reserve_for(size_ + static_cast<std::size_t>(last - first), detail::vec_type<T>);
        for (; first != last; ++first) {
            ::new (static_cast<void*>(static_cast<T*>(data_) + size_), detail::place) T(*first);
            ++size_;
        }
    }
    // Moves the elements appended after index `old` to index `at`, by rotating.
    void rotate_tail(std::size_t at, std::size_t old) {
        T* items = static_cast<T*>(data_);
        for (std::size_t done = old; done < size_; ++done) {
            for (std::size_t i = done; i > at + (done - old); --i) {
                T tmp(std::move(items[i]));
                items[i] = std::move(items[i - 1]);
                items[i - 1] = std::move(tmp);
            }
        }
    }
};

}  // namespace quorbet
