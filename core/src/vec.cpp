// The storage of `Vec`, compiled once for every element type.
#include "vec.hpp"

#include <stdexcept>

namespace quorbet::detail {

// Owns the raw block behind every `Vec` and works through `VecType` where elements must move. The
// derived `Vec` destroys its elements before this base frees the block.
VecBase::VecBase(VecBase&& other) noexcept
    : data_(other.data_), size_(other.size_), capacity_(other.capacity_) {
    // Without this reset both objects would free the same block.
    other.data_ = nullptr;
    other.size_ = 0;
    other.capacity_ = 0;
}

VecBase::~VecBase() { ::operator delete(data_); }

void VecBase::reserve_for(std::size_t n, const VecType& type) {
    if (n <= capacity_) return;
    // Allocating first means a throwing `new` leaves the old block and counts intact.
    void* fresh = ::operator new(n * type.size);
    if (size_ > 0) type.relocate(fresh, data_, size_);
    ::operator delete(data_);
    data_ = fresh;
    capacity_ = n;
}

void VecBase::grow_by_one(const VecType& type) {
    // Capacity runs 4, 8, 16 when grown only from here.
    reserve_for(capacity_ == 0 ? 4 : capacity_ * 2, type);
}

void VecBase::swap_storage(VecBase& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
}

std::size_t VecBase::checked(std::size_t i) const {
    if (i >= size_) throw std::out_of_range("Vec index out of range");
    return i;
}

}  // namespace quorbet::detail
