// The `FromTypeParam` impl: template T1.
#include "codegen/from_type_param.hpp"

namespace quorbet::codegen {
namespace {

constexpr NodeReaderKind kFromTypeParamKind{
    "::quorbet::FromTypeParam",
    "from_type_param",
    "__type_param",
    "& ::quorbet::syntax::TypeParamNode",
    true,
};

}  // namespace

FromTypeParamImpl::FromTypeParamImpl(const options::FromTypeParamOptions& options)
    : NodeReaderImpl(kFromTypeParamKind, options.base.container.as_trait_impl(), options.base.attr_names,
                     options.base.forward_attrs ? &*options.base.forward_attrs : nullptr, options.base.from_ident) {
    add_magic(present(options.base.ident), "__type_param . ident . clone ( )");
    add_magic(present(options.bounds), "__type_param . bounds . clone ( ) . into_iter ( ) . collect :: < Vec < _ >> ( )");
    // The runtime's type parameter keeps its default with the `=` before it.
    add_magic(present(options.default_type), "__type_param . default . clone ( ) . map ( | ( _ , ty ) | ty )");
    add_attrs_magic(present(options.base.attrs));
}

}  // namespace quorbet::codegen
