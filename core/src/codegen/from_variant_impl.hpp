// `FromVariantImpl`: the generator of the `FromVariant` derive's impl.
#pragma once

#include "codegen/node_reader.hpp"
#include "options/from_variant.hpp"

namespace quorbet::codegen {

class FromVariantImpl final : public NodeReaderImpl {
public:
    // Borrows from `options`.
    explicit FromVariantImpl(const options::FromVariantOptions& options);
};

}  // namespace quorbet::codegen
