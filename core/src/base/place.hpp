// Placement new for the engine's containers, as `::new (slot, detail::place) T(...)`.
// A placement new expression compiles, at every use, a cleanup that hands the memory
// to the matching operator delete when the constructor throws; the standard form's is
// a no-op, and this form has none, so nothing is compiled for it.
#pragma once

#include <cstddef>

namespace quorbet::detail {

// The tag that selects the form.
struct Place {};
inline constexpr Place place{};

}  // namespace quorbet::detail

// Not noexcept, so that the expression does not test the result for null either.
inline void* operator new(std::size_t, void* slot, quorbet::detail::Place) { return slot; }
