// The `FromAttributes` impl: a newtype delegates to its field's type; any other
// struct parses an attribute slice. Nothing is forwarded.
#include "codegen/from_attributes_impl.hpp"

namespace quorbet::codegen {
namespace {

constexpr NodeReaderKind kFromAttributesKind{
    "::quorbet::FromAttributes"_s,
    "from_attributes"_s,
    "__di"_s,
    "& [ ::quorbet::syntax::AttributeNode ]"_s,
    false,
};

}  // namespace

FromAttributesImpl::FromAttributesImpl(TraitImpl base, const util::PathList& attr_names)
    : NodeReaderImpl(kFromAttributesKind, std::move(base), attr_names, nothing, false) {}

void FromAttributesImpl::to_tokens(syntax::TokenStream& out) const {
    if (is_newtype()) {
        newtype_tokens("::quorbet::FromAttributes::from_attributes ( __di )", out);
        return;
    }
    NodeReaderImpl::to_tokens(out);
}

}  // namespace quorbet::codegen
