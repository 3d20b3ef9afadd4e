// The `FromVariant` impl: template V1.
#include "codegen/from_variant_impl.hpp"

#include "codegen/tokens.hpp"
#include "syntax/quote.hpp"

namespace quorbet::codegen {
namespace {

constexpr NodeReaderKind kFromVariantKind{
    "::quorbet::FromVariant",
    "from_variant",
    "__variant",
    "& ::quorbet::syntax::VariantNode",
    true,
};

}  // namespace

FromVariantImpl::FromVariantImpl(const options::FromVariantOptions& options)
    : NodeReaderImpl(kFromVariantKind, options.base.container.as_trait_impl(), options.base.attr_names,
                     options.base.forward_attrs ? &*options.base.forward_attrs : nullptr, options.base.from_ident) {
    add_magic(present(options.base.ident), "__variant . ident . clone ( )");
    add_magic(present(options.discriminant), "__variant . discriminant . as_ref ( ) . map ( | ( _ , expr ) | expr . clone ( ) )");
    add_attrs_magic(present(options.base.attrs));
    add_magic(present(options.fields), "::quorbet::ast::Fields::try_from ( & __variant . fields ) ?");
    if (options.supports) {
        set_validation(syntax::quote(tokens_of(*options.supports), "__validate_data ( & __variant . fields ) ? ;"));
    }
}

}  // namespace quorbet::codegen
