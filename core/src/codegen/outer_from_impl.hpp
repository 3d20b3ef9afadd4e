// `OuterFromImpl`: the impl shell every derive's generator puts its body in, with a
// bound added to each type parameter that the read fields use.
#pragma once

#include "codegen/trait_impl.hpp"
#include "syntax/generics.hpp"
#include "syntax/path.hpp"
#include "syntax/token.hpp"
#include "usage/type_params.hpp"

namespace quorbet::codegen {

class OuterFromImpl {
public:
    virtual ~OuterFromImpl() = default;

    // The trait the impl implements.
    [[nodiscard]] virtual syntax::PathNode trait_path() const = 0;
    // The bound added to every used type parameter; the trait itself by default.
    [[nodiscard]] virtual syntax::PathNode trait_bound() const { return trait_path(); }
    [[nodiscard]] virtual const TraitImpl& base() const = 0;

    // Appends `impl <...> Trait for Ident <...> where ... { body }`. With the item's
    // `bound` option its predicates go into the where clause instead of the
    // automatic bounds.
    void wrap(const syntax::TokenStream& body, syntax::TokenStream& out) const;
    // The same impl with its body written in place: appends the header and the open
    // brace; the caller appends the body and the closing `}`.
    void open_impl(syntax::TokenStream& out) const;

protected:
    OuterFromImpl() = default;
    OuterFromImpl(const OuterFromImpl&) = default;
    OuterFromImpl& operator=(const OuterFromImpl&) = default;
};

// `impl <...> «trait» for «ident» <...> where ... { «body» }` over the generics as they are.
void impl_block(const syntax::PathNode& trait, const syntax::IdentNode& ident, const syntax::GenericsNode& generics,
                const syntax::TokenStream& body, syntax::TokenStream& out);
// `impl <...> «trait» for «ident» <...> where ... {`, left open for a body written in place.
void open_impl_block(const syntax::PathNode& trait, const syntax::IdentNode& ident,
                     const syntax::GenericsNode& generics, syntax::TokenStream& out);

// `generics` with `bound` appended to the bounds of each type parameter in
// `applies_to`; lifetimes, const parameters and the where clause are untouched.
[[nodiscard]] syntax::GenericsNode compute_impl_bounds(syntax::PathNode bound, syntax::GenericsNode generics,
                                                       const usage::IdentSet& applies_to);

// An absolute path written in Rust, at the call site: `::quorbet::FromMeta`.
[[nodiscard]] syntax::PathNode fixed_path(Str rust);

}  // namespace quorbet::codegen
