// Refused: an element aligned past what ::operator new gives every allocation is no
// element of any Vec. With QUORBET_CONTROL it is aligned as a pointer and this compiles.
#include <cstddef>

#include "base/vec.hpp"

namespace {

#ifdef QUORBET_CONTROL
struct alignas(alignof(void*)) Element {
#else
struct alignas(2 * __STDCPP_DEFAULT_NEW_ALIGNMENT__) Element {
#endif
    int value = 0;
};

}  // namespace

std::size_t vec_over_aligned() {
    quorbet::Vec<Element> items;
    items.emplace_back();
    return items.size();
}
