// `FromFieldImpl`: the generator of the `FromField` derive's impl.
#pragma once

#include "codegen/node_reader.hpp"
#include "options/from_field.hpp"

namespace quorbet::codegen {

class FromFieldImpl final : public NodeReaderImpl {
public:
    // Borrows from `options`.
    explicit FromFieldImpl(const options::FromFieldOptions& options);
};

}  // namespace quorbet::codegen
