// The `FromVariant` impl: a parser of a variant node, its magic fields from the variant.
#include "codegen/from_variant_impl.hpp"

#include "syntax/quote.hpp"

namespace quorbet::codegen {
namespace {

constexpr NodeReaderKind kFromVariantKind{
    "::quorbet::FromVariant"_s,
    "from_variant"_s,
    "__variant"_s,
    "& ::quorbet::syntax::VariantNode"_s,
    true,
    "__variant . ident"_s,
};

}  // namespace

FromVariantImpl::FromVariantImpl(FromVariantView view)
    : NodeReaderImpl(kFromVariantKind, std::move(view.base)) {
    add_magic(view.base.ident, "__variant . ident . clone ( )");
    add_magic(view.discriminant,
              "__variant . discriminant . as_ref ( ) . map ( | ( _ , __expr ) | __expr . clone ( ) )");
    add_attrs_magic(view.base.attrs);
    add_body_magic(view.fields, "::quorbet::ast::Fields::try_from ( & __variant . fields )");
    if (view.supports) set_validation(std::move(*view.supports), "__validate_data ( & __variant . fields )");
}

void FromVariantImpl::unreachable_impl(const syntax::IdentNode& ident, const syntax::GenericsNode& generics,
                                       syntax::TokenStream& out) {
    NodeReaderImpl::unreachable_impl(kFromVariantKind, ident, generics, out);
}

}  // namespace quorbet::codegen
