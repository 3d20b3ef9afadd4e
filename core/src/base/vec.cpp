// The storage of `Vec` and its element operations, compiled once for every element
// type: each element type contributes only the operations its VecType names.
#include "base/vec.hpp"

#include <cstring>
#include <new>

#include "base/invariant.hpp"

namespace quorbet::detail {

namespace {

// Relocates `n` elements; the ranges may overlap.
void relocate(const VecType& type, void* to, void* from, std::size_t n) noexcept {
    // An empty vector may have a null buffer, which memmove must not get even for zero bytes.
    if (n == 0) return;
    // A null `relocate` marks a type whose elements move as bytes.
    if (type.relocate == nullptr) {
        std::memmove(to, from, n * type.size);
    } else {
        type.relocate(to, from, n);
    }
}

// Destroys `n` elements, the last first.
void destroy(const VecType& type, void* items, std::size_t n) noexcept {
    if (type.destroy == nullptr) return;
    unsigned char* at = static_cast<unsigned char*>(items) + n * type.size;
    for (; n > 0; --n) {
        at -= type.size;
        type.destroy(at);
    }
}

}  // namespace

VecBase::VecBase(VecBase&& other) noexcept
    : data_(other.data_), size_(other.size_), capacity_(other.capacity_) {
    // Leaves `other` empty and without a buffer, so releasing it later frees nothing.
    other.data_ = nullptr;
    other.size_ = 0;
    other.capacity_ = 0;
}

VecBase::VecBase(const void* from, std::size_t n, const VecType& type, CopyElements copy) {
    try {
        append_copies(from, n, type, copy);
    } catch (...) {
        // No destructor runs for an object whose constructor throws, so the copies made so far and
        // the buffer are released here.
        release(type);
        throw;
    }
}

// Grows to exactly `n`, without doubling. The allocation comes first, so when it throws the
// elements stay where they were. Growth invalidates pointers to elements.
void VecBase::reserve_for(std::size_t n, const VecType& type) {
    if (n <= capacity_) return;
    void* fresh = ::operator new(n * type.size);
    relocate(type, fresh, data_, size_);
    ::operator delete(data_);
    data_ = fresh;
    capacity_ = n;
}

// Moves to a larger buffer on every call, with capacities 4, 8, 16 and so on, and appends the
// element at `held`, which it takes over: afterwards `held` is raw memory, whether the call
// returns or throws.
void* VecBase::take_held(void* held, const VecType& type) {
    const std::size_t capacity = capacity_ == 0 ? 4 : capacity_ * 2;
    void* fresh = nullptr;
    try {
        fresh = ::operator new(capacity * type.size);
    } catch (...) {
        destroy(type, held, 1);
        throw;
    }
    relocate(type, fresh, data_, size_);
    ::operator delete(data_);
    data_ = fresh;
    capacity_ = capacity;
    void* slot = slot_at(size_, type);
    relocate(type, slot, held, 1);
    ++size_;
    return slot;
}

void VecBase::append_copies(const void* from, std::size_t n, const VecType& type, CopyElements copy) {
    if (n == 0) return;
    // `from` must outlast this call, which frees the old buffer when it grows.
    reserve_for(size_ + n, type);
    void* to = slot_at(size_, type);
    if (copy == nullptr) {
        std::memcpy(to, from, n * type.size);
        size_ += n;
    } else {
        auto* dst = static_cast<unsigned char*>(to);
        const auto* src = static_cast<const unsigned char*>(from);
        // `size_` advances with each finished copy, so if `copy` throws, it counts exactly the
        // elements that exist and need destroying.
        for (std::size_t i = 0; i < n; ++i, ++size_) copy(dst + i * type.size, src + i * type.size);
    }
}

void VecBase::assign_copies(const VecBase& other, const VecType& type, CopyElements copy) {
    // Copies before releasing, so a throwing copy leaves this vector unchanged. After the swap
    // `fresh` holds the empty state that `release` left.
    VecBase fresh(other.data_, other.size_, type, copy);
    release(type);
    swap_storage(fresh);
}

void VecBase::assign_moved(VecBase& other, const VecType& type) noexcept {
    // `other` must be a different vector, or its elements would be destroyed here; it ends up
    // empty.
    release(type);
    swap_storage(other);
}

void VecBase::destroy_all(const VecType& type) noexcept {
    destroy(type, data_, size_);
    // The buffer and capacity stay for reuse; `release` is what frees them.
    size_ = 0;
}

void VecBase::release(const VecType& type) noexcept {
    destroy_all(type);
    ::operator delete(data_);
    data_ = nullptr;
    capacity_ = 0;
}

void VecBase::destroy_last(const VecType& type) noexcept {
    // The vector must not be empty. Once decremented, `size_` is the index of the last element.
    --size_;
    destroy(type, slot_at(size_, type), 1);
}

void VecBase::erase_at(std::size_t at, std::size_t n, const VecType& type) noexcept {
    destroy(type, slot_at(at, type), n);
    // Closes the gap: with size 6, at 1 and n 2, elements 1 and 2 are destroyed, then 3 to 5 move
    // down to 1 to 3, overlapping their old places.
    relocate(type, slot_at(at, type), slot_at(at + n, type), size_ - at - n);
    size_ -= n;
}

// Puts the elements appended from `old` on in front of the one at `at`. With size 7, old 5 and at
// 2, elements 5 and 6 are held, 2 to 4 move to 4 to 6, and the held two land at 2 and 3.
void VecBase::rotate_tail(std::size_t at, std::size_t old, const VecType& type) {
    const std::size_t moved = size_ - old;
    if (moved == 0 || at == old) return;
    // The new run waits in a buffer while the run it goes before moves up behind it.
    void* held = ::operator new(moved * type.size);
    relocate(type, held, slot_at(old, type), moved);
    relocate(type, slot_at(at + moved, type), slot_at(at, type), old - at);
    relocate(type, slot_at(at, type), held, moved);
    ::operator delete(held);
}

void VecBase::swap_storage(VecBase& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
}

// Hands the index back, so that a caller can check and use it in one expression.
std::size_t VecBase::checked(std::size_t i) const {
    if (i >= size_) invariant_failed("Vec index out of range");
    return i;
}

}  // namespace quorbet::detail
