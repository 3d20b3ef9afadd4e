// `FromAttributesImpl`: the generator of the `FromAttributes` derive's impl.
#pragma once

#include "codegen/node_reader.hpp"
#include "model/container.hpp"

namespace quorbet::codegen {

class FromAttributesImpl final : public NodeReaderImpl {
public:
    // Nothing but the item and `attributes(...)` of the outer options is read: no
    // magic fields, no forwarding. Borrows `request`.
    explicit FromAttributesImpl(const model::NodeReader& request);

    // A newtype delegates to the wrapped type; any other struct reads the attributes.
    void to_tokens(syntax::TokenStream& out) const;
    // The impl emitted beside the errors of a declaration that failed: its function's
    // body is unreachable.
    static void unreachable_impl(const syntax::IdentNode& ident, const syntax::GenericsNode& generics,
                                 syntax::TokenStream& out);
};

}  // namespace quorbet::codegen
