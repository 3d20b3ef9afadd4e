// `FromDeriveInputImpl`: the generator of the `FromDeriveInput` derive's impl.
#pragma once

#include "codegen/node_reader.hpp"
#include "base/maybe.hpp"
#include "syntax/path.hpp"
#include "syntax/token.hpp"

namespace quorbet::codegen {

// The `FromDeriveInput` options as the generator reads them; the magic fields are
// nullptr where the receiving struct has none. Borrows from the record.
struct FdiView {
    OuterFromView base;
    const syntax::IdentNode* vis = nullptr;
    const syntax::IdentNode* generics = nullptr;
    const syntax::IdentNode* data = nullptr;
    // The tokens of `supports(...)`, which define `__validate_body`.
    Maybe<syntax::TokenStream> supports;

    explicit FdiView(OuterFromView outer) : base(std::move(outer)) {}
};

class FromDeriveInputImpl final : public NodeReaderImpl {
public:
    // Borrows what `view` borrows.
    explicit FromDeriveInputImpl(FdiView view);

    // A newtype delegates to the wrapped type; any other struct is read whole.
    void to_tokens(syntax::TokenStream& out) const;
    // The impl emitted beside the errors of a declaration that failed: its function's
    // body is unreachable.
    static void unreachable_impl(const syntax::IdentNode& ident, const syntax::GenericsNode& generics,
                                 syntax::TokenStream& out);
};

}  // namespace quorbet::codegen
