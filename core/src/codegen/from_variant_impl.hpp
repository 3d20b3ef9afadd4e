// `FromVariantImpl`: the generator of the `FromVariant` derive's impl.
#pragma once

#include "codegen/node_reader.hpp"
#include "base/maybe.hpp"
#include "syntax/path.hpp"
#include "syntax/token.hpp"

namespace quorbet::codegen {

// The `FromVariant` options as the generator reads them; the magic fields are
// nullptr where the receiving struct has none. Borrows from the record.
struct FromVariantView {
    OuterFromView base;
    const syntax::IdentNode* fields = nullptr;
    const syntax::IdentNode* discriminant = nullptr;
    // The tokens of `supports(...)`, which define `__validate_data`.
    Maybe<syntax::TokenStream> supports;

    explicit FromVariantView(OuterFromView outer) : base(std::move(outer)) {}
};

class FromVariantImpl final : public NodeReaderImpl {
public:
    // Borrows what `view` borrows.
    explicit FromVariantImpl(FromVariantView view);
    // The impl emitted beside the errors of a declaration that failed: its function's
    // body is unreachable.
    static void unreachable_impl(const syntax::IdentNode& ident, const syntax::GenericsNode& generics,
                                 syntax::TokenStream& out);
};

}  // namespace quorbet::codegen
