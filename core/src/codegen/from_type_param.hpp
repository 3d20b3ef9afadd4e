// `FromTypeParamImpl`: the generator of the `FromTypeParam` derive's impl.
#pragma once

#include "codegen/node_reader.hpp"
#include "options/from_type_param.hpp"

namespace quorbet::codegen {

class FromTypeParamImpl final : public NodeReaderImpl {
public:
    // Borrows from `options`.
    explicit FromTypeParamImpl(const options::FromTypeParamOptions& options);
};

}  // namespace quorbet::codegen
