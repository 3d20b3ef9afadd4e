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
    "__di"_s,  // the parameter is itself the attribute slice
    false,
    ""_s,
};

}  // namespace

FromAttributesImpl::FromAttributesImpl(const model::NodeReader& request)
    : NodeReaderImpl(kFromAttributesKind, request.container, request.attr_names) {}

void FromAttributesImpl::to_tokens(syntax::TokenStream& out) const {
    if (is_newtype()) {
        newtype_tokens("::quorbet::FromAttributes::from_attributes ( __di )", out);
        return;
    }
    NodeReaderImpl::to_tokens(out);
}

void FromAttributesImpl::unreachable_impl(const syntax::IdentNode& ident, const syntax::GenericsNode& generics,
                                          syntax::TokenStream& out) {
    NodeReaderImpl::unreachable_impl(kFromAttributesKind, ident, generics, out);
}

}  // namespace quorbet::codegen
