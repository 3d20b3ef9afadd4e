// `FromTypeParamImpl`: the generator of the `FromTypeParam` derive's impl.
#pragma once

#include "codegen/node_reader.hpp"
#include "syntax/path.hpp"

namespace quorbet::codegen {

// The `FromTypeParam` options as the generator reads them; the magic fields are
// nullptr where the receiving struct has none. Borrows from the record.
struct FromTypeParamView {
    OuterFromView base;
    const syntax::IdentNode* bounds = nullptr;
    const syntax::IdentNode* default_type = nullptr;  // the magic field `default`

    explicit FromTypeParamView(OuterFromView outer) : base(std::move(outer)) {}
};

class FromTypeParamImpl final : public NodeReaderImpl {
public:
    // Borrows what `view` borrows.
    explicit FromTypeParamImpl(FromTypeParamView view);
    // The impl emitted beside the errors of a declaration that failed: its function's
    // body is unreachable.
    static void unreachable_impl(const syntax::IdentNode& ident, const syntax::GenericsNode& generics,
                                 syntax::TokenStream& out);
};

}  // namespace quorbet::codegen
