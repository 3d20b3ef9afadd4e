// The impl shell every derive's generator puts its body in, with a bound added to
// each type parameter that the read fields use.
#pragma once

#include "base/str.hpp"
#include "model/container.hpp"
#include "syntax/generics.hpp"
#include "syntax/path.hpp"
#include "syntax/token.hpp"
#include "usage/type_params.hpp"

namespace quorbet::codegen {

// The impl of `trait` (an absolute path written in Rust, `::quorbet::FromMeta`) for the
// item: appends `impl <...> Trait for Ident <...> where ... {` and leaves it open for a
// body written in place. `bound`, a path as well, is added to every type parameter the
// read fields use; with the item's `bound` option its predicates go into the where
// clause instead.
void open_impl(Str trait, Str bound, const model::Container& item, syntax::TokenStream& out);

// `impl <...> «trait» for «ident» <...> where ... {`, left open for a body written in place.
void open_impl_block(Str trait, const syntax::IdentNode& ident, const syntax::GenericsNode& generics,
                     syntax::TokenStream& out);

// Appends `bound` to the bounds of each type parameter of `generics` in `applies_to`;
// lifetimes, const parameters and the where clause are untouched.
void add_impl_bounds(const syntax::PathNode& bound, syntax::GenericsNode& generics, const usage::IdentSet& applies_to);

// An absolute path written in Rust, at the call site: `::quorbet::FromMeta`.
[[nodiscard]] syntax::PathNode fixed_path(Str rust);

}  // namespace quorbet::codegen
