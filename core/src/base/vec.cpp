// The storage of `Vec`, compiled once for every element type.
#include "base/vec.hpp"

#include "base/out_of_range.hpp"

namespace quorbet::detail {

VecBase::VecBase(VecBase&& other) noexcept
    : data_(other.data_), size_(other.size_), capacity_(other.capacity_) {
    other.data_ = nullptr;
    other.size_ = 0;
    other.capacity_ = 0;
}

VecBase::~VecBase() { ::operator delete(data_); }

void VecBase::reserve_for(std::size_t n, const VecType& type) {
    if (n <= capacity_) return;
    void* fresh = ::operator new(n * type.size);
    if (size_ > 0) type.relocate(fresh, data_, size_);
    ::operator delete(data_);
    data_ = fresh;
    capacity_ = n;
}

VecBase::Growth::Growth(VecBase& vec, const VecType& type)
    : vec_(vec),
      type_(type),
      capacity_(vec.capacity_ == 0 ? 4 : vec.capacity_ * 2),
      fresh_(::operator new(capacity_ * type.size)) {}

VecBase::Growth::~Growth() { ::operator delete(fresh_); }

void* VecBase::Growth::slot() const {
    return static_cast<unsigned char*>(fresh_) + vec_.size_ * type_.size;
}

void VecBase::Growth::adopt() {
    if (vec_.size_ > 0) type_.relocate(fresh_, vec_.data_, vec_.size_);
    ::operator delete(vec_.data_);
    vec_.data_ = fresh_;
    vec_.capacity_ = capacity_;
    ++vec_.size_;
    fresh_ = nullptr;
}

void VecBase::swap_storage(VecBase& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
}

std::size_t VecBase::checked(std::size_t i) const {
    if (i >= size_) throw OutOfRange("Vec index out of range");
    return i;
}

}  // namespace quorbet::detail
