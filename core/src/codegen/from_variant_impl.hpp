// `FromVariantImpl`: the generator of the `FromVariant` derive's impl.
#pragma once

#include "codegen/node_reader.hpp"
#include "model/container.hpp"
#include "syntax/path.hpp"
#include "syntax/token.hpp"

namespace quorbet::codegen {

class FromVariantImpl final : public NodeReaderImpl {
public:
    // Borrows `request`.
    explicit FromVariantImpl(const model::FromVariant& request);
    // The impl emitted beside the errors of a declaration that failed: its function's
    // body is unreachable.
    static void unreachable_impl(const syntax::IdentNode& ident, const syntax::GenericsNode& generics,
                                 syntax::TokenStream& out);
};

}  // namespace quorbet::codegen
