// Which element types the engine's containers relocate by copying their bytes.
//
// Relocating an element (moving it to fresh storage and destroying the original) is a
// byte copy for every type that neither keeps its own address (or an address into
// itself) nor does anything in its move constructor or destructor that a byte copy
// would not: the engine's own types hold only values, heap pointers and pointers to
// other objects, so a Vec of them grows, inserts and erases with memcpy/memmove and
// compiles no relocation code per element type. A standard type may not be one
// (libstdc++'s std::string points into itself), nor may a type that records its
// address, so the rule goes by where a type is declared:
//
// - trivially copyable types relocate as bytes, as the language guarantees;
// - class types declared directly in one of the engine's namespaces listed below
//   relocate as bytes, and so do the engine's containers over them;
// - every other type (std types, types of tests and tools in unnamed namespaces,
//   types in a `detail` or `*_impl` namespace) relocates through its move
//   constructor and destructor.
//
// An engine type that breaks the rule opts out beside its declaration with
// `std::false_type moves_as_bytes(const Type*);` in its namespace.
#pragma once

#include <type_traits>

namespace quorbet {

// Found by argument-dependent lookup for the types of the engine's namespaces; only
// its type is used, so it has no definition.
template <class T>
std::true_type moves_as_bytes(const T*);

namespace detail {

// Every type of the other namespaces.
std::false_type moves_as_bytes(...);

// Whether relocating a T may copy its bytes: see the rule above.
template <class T>
inline constexpr bool moves_as_bytes_v =
    std::is_trivially_copyable_v<T> || decltype(moves_as_bytes(static_cast<const T*>(nullptr)))::value;

}  // namespace detail

// The engine's other namespaces see the same declaration.
namespace ast { using quorbet::moves_as_bytes; }
namespace bridge { using quorbet::moves_as_bytes; }
namespace codegen { using quorbet::moves_as_bytes; }
namespace derive { using quorbet::moves_as_bytes; }
namespace error { using quorbet::moves_as_bytes; }
namespace from_meta { using quorbet::moves_as_bytes; }
namespace model { using quorbet::moves_as_bytes; }
namespace options { using quorbet::moves_as_bytes; }
namespace syntax { using quorbet::moves_as_bytes; }
namespace usage { using quorbet::moves_as_bytes; }
namespace util { using quorbet::moves_as_bytes; }

}  // namespace quorbet
