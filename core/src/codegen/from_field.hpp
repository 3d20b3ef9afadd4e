// `FromFieldImpl`: the generator of the `FromField` derive's impl.
#pragma once

#include "codegen/node_reader.hpp"
#include "syntax/path.hpp"

namespace quorbet::codegen {

// The `FromField` options as the generator reads them; the magic fields are nullptr
// where the receiving struct has none. Borrows from the record.
struct FromFieldView {
    OuterFromView base;
    const syntax::IdentNode* vis = nullptr;
    const syntax::IdentNode* ty = nullptr;

    explicit FromFieldView(OuterFromView outer) : base(std::move(outer)) {}
};

class FromFieldImpl final : public NodeReaderImpl {
public:
    // Borrows what `view` borrows.
    explicit FromFieldImpl(FromFieldView view);
    // The impl emitted beside the errors of a declaration that failed: its function's
    // body is unreachable.
    static void unreachable_impl(const syntax::IdentNode& ident, const syntax::GenericsNode& generics,
                                 syntax::TokenStream& out);
};

}  // namespace quorbet::codegen
