// `FromDeriveInputImpl`: the generator of the `FromDeriveInput` derive's impl.
#pragma once

#include "codegen/node_reader.hpp"
#include "options/from_derive.hpp"

namespace quorbet::codegen {

class FromDeriveInputImpl final : public NodeReaderImpl {
public:
    // Borrows from `options`.
    explicit FromDeriveInputImpl(const options::FdiOptions& options);

    // A newtype delegates to the wrapped type; any other struct is read whole.
    void to_tokens(syntax::TokenStream& out) const;

private:
    bool newtype_;
};

}  // namespace quorbet::codegen
