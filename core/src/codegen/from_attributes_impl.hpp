// `FromAttributesImpl`: the generator of the `FromAttributes` derive's impl.
#pragma once

#include "codegen/node_reader.hpp"
#include "options/from_attributes.hpp"

namespace quorbet::codegen {

class FromAttributesImpl final : public NodeReaderImpl {
public:
    // Borrows from `options`.
    explicit FromAttributesImpl(const options::FromAttributesOptions& options);

    // The parameter is itself the attribute slice.
    [[nodiscard]] syntax::TokenStream attrs_accessor() const override { return param_name(); }

    // A newtype delegates to the wrapped type; any other struct reads the attributes.
    void to_tokens(syntax::TokenStream& out) const;

private:
    bool newtype_;
};

}  // namespace quorbet::codegen
