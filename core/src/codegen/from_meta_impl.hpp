// `FromMetaImpl`: the generator of the `FromMeta` derive's impl, for unit, named and
// newtype structs and for enums.
#pragma once

#include "model/container.hpp"
#include "syntax/generics.hpp"
#include "syntax/path.hpp"
#include "syntax/token.hpp"

namespace quorbet::codegen {

class FromMetaImpl {
public:
    // Borrows `item`.
    explicit FromMetaImpl(const model::Container& item) : item_(item) {}

    // Appends the impl, and for a struct with named fields its `Flatten` impl too; a
    // tuple struct of other than one field abandons.
    void to_tokens(syntax::TokenStream& out) const;

    // The impl emitted beside the errors of a declaration that failed: every method of
    // `FromMeta` is provided, so it is empty.
    static void unreachable_impl(const syntax::IdentNode& ident, const syntax::GenericsNode& generics,
                                 syntax::TokenStream& out);
    // The `Flatten` impl beside it for a struct with named fields, which knows no key, so
    // that a struct flattening this one meets no follow-on error either.
    static void unreachable_flatten_impl(const syntax::IdentNode& ident, const syntax::GenericsNode& generics,
                                 syntax::TokenStream& out);

private:
    const model::Container& item_;
};

}  // namespace quorbet::codegen
