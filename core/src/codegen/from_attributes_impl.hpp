// `FromAttributesImpl`: the generator of the `FromAttributes` derive's impl.
#pragma once

#include "codegen/node_reader.hpp"
#include "codegen/trait_impl.hpp"
#include "util/path_list.hpp"

namespace quorbet::codegen {

class FromAttributesImpl final : public NodeReaderImpl {
public:
    // Nothing else of the outer options is read: no magic fields, no forwarding.
    // Borrows `attr_names` and what `base` borrows.
    FromAttributesImpl(TraitImpl base, const util::PathList& attr_names);

    // The parameter is itself the attribute slice.
    [[nodiscard]] syntax::TokenStream attrs_accessor() const override { return param_name(); }

    // A newtype delegates to the wrapped type; any other struct reads the attributes.
    void to_tokens(syntax::TokenStream& out) const;
    // The impl emitted beside the errors of a declaration that failed: its function's
    // body is unreachable.
    static void unreachable_impl(const syntax::IdentNode& ident, const syntax::GenericsNode& generics,
                                 syntax::TokenStream& out);
};

}  // namespace quorbet::codegen
