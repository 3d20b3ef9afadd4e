// `FromDeriveInputImpl`: the generator of the `FromDeriveInput` derive's impl.
#pragma once

#include "codegen/node_reader.hpp"
#include "model/container.hpp"
#include "syntax/path.hpp"
#include "syntax/token.hpp"

namespace quorbet::codegen {

class FromDeriveInputImpl final : public NodeReaderImpl {
public:
    // Borrows `request`.
    explicit FromDeriveInputImpl(const model::FromDeriveInput& request);

    // A newtype delegates to the wrapped type; any other struct is read whole.
    void to_tokens(syntax::TokenStream& out) const;
    // The impl emitted beside the errors of a declaration that failed: its function's
    // body is unreachable.
    static void unreachable_impl(const syntax::IdentNode& ident, const syntax::GenericsNode& generics,
                                 syntax::TokenStream& out);
};

}  // namespace quorbet::codegen
