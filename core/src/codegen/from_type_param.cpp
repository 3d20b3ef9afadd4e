// The `FromTypeParam` impl: a parser of a type parameter node, its magic fields from it.
#include "codegen/from_type_param.hpp"

namespace quorbet::codegen {
namespace {

constexpr NodeReaderKind kFromTypeParamKind{
    "::quorbet::FromTypeParam"_s,
    "from_type_param"_s,
    "__type_param"_s,
    "& ::quorbet::syntax::TypeParamNode"_s,
    "& __type_param . attrs"_s,
    true,
    "__type_param . ident"_s,
};

}  // namespace

FromTypeParamImpl::FromTypeParamImpl(const model::FromTypeParam& request)
    : NodeReaderImpl(kFromTypeParamKind, request.outer) {
    add_magic(request.outer.ident, "__type_param . ident . clone ( )");
    add_magic(request.bounds,
              "__type_param . bounds . clone ( ) . into_iter ( ) . collect :: < ::quorbet::export::Vec < _ >> ( )");
    // Through the runtime: the default's shape differs between syn majors.
    add_magic(request.default_type, "::quorbet::util::type_param_default ( __type_param )");
    add_attrs_magic(request.outer.attrs);
}

void FromTypeParamImpl::unreachable_impl(const syntax::IdentNode& ident, const syntax::GenericsNode& generics,
                                         syntax::TokenStream& out) {
    NodeReaderImpl::unreachable_impl(kFromTypeParamKind, ident, generics, out);
}

}  // namespace quorbet::codegen
