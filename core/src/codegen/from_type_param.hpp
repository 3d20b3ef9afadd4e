// `FromTypeParamImpl`: the generator of the `FromTypeParam` derive's impl.
#pragma once

#include "codegen/node_reader.hpp"
#include "model/container.hpp"
#include "syntax/path.hpp"

namespace quorbet::codegen {

class FromTypeParamImpl final : public NodeReaderImpl {
public:
    // Borrows `request`.
    explicit FromTypeParamImpl(const model::FromTypeParam& request);
    // The impl emitted beside the errors of a declaration that failed: its function's
    // body is unreachable.
    static void unreachable_impl(const syntax::IdentNode& ident, const syntax::GenericsNode& generics,
                                 syntax::TokenStream& out);
};

}  // namespace quorbet::codegen
