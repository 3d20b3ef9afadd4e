// The `FromAttributes` impl: templates A1 (newtype) and A2. Nothing is forwarded.
#include "codegen/from_attributes_impl.hpp"

namespace quorbet::codegen {
namespace {

constexpr NodeReaderKind kFromAttributesKind{
    "::quorbet::FromAttributes",
    "from_attributes",
    "__di",
    "& [ ::quorbet::syntax::AttributeNode ]",
    false,
};

}  // namespace

FromAttributesImpl::FromAttributesImpl(const options::FromAttributesOptions& options)
    : NodeReaderImpl(kFromAttributesKind, options.base.container.as_trait_impl(), options.base.attr_names, nullptr, false),
      newtype_(options.is_newtype()) {}

void FromAttributesImpl::to_tokens(syntax::TokenStream& out) const {
    if (newtype_) {
        newtype_tokens("::quorbet::FromAttributes::from_attributes ( __di )", out);
        return;
    }
    NodeReaderImpl::to_tokens(out);
}

}  // namespace quorbet::codegen
