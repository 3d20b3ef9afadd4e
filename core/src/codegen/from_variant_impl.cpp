// The `FromVariant` impl: a parser of a variant node, its magic fields from the variant.
#include "codegen/from_variant_impl.hpp"

#include "codegen/shape.hpp"

namespace quorbet::codegen {
namespace {

// Supplies the variant-specific parts of the `from_variant` function as Rust text and leaves the
// writing of the impl to the base class. The constructor only records the magic fields and the
// shape check; they reach the output when `to_tokens` runs. The base keeps a reference to this
// constant, so it must outlive every generator built on it.
constexpr NodeReaderKind kFromVariantKind{
    "::quorbet::FromVariant"_s,
    "from_variant"_s,
    "__variant"_s,
    "& ::quorbet::syntax::VariantNode"_s,
    "& __variant . attrs"_s,
    true,
    "__variant . ident"_s,
};

}  // namespace

FromVariantImpl::FromVariantImpl(const model::FromVariant& request)
    : NodeReaderImpl(kFromVariantKind, request.outer) {
    // The order of these calls is the order of the initialisers in the generated struct
    // expression.
    add_magic(request.outer.ident, "__variant . ident . clone ( )");
    add_magic(request.discriminant,
              "__variant . discriminant . as_ref ( ) . map ( | ( _ , __expr ) | __expr . clone ( ) )");
    add_attrs_magic(request.outer.attrs);
    add_magic(request.fields, "::quorbet::ast::Fields::try_from ( & __variant . fields )", MagicInit::Read::Body);
    if (request.supports)
        codegen::to_tokens(*request.supports, set_validation("__validate_data ( & __variant . fields )"));
}

void FromVariantImpl::unreachable_impl(const syntax::IdentNode& ident, const syntax::GenericsNode& generics,
                                       syntax::TokenStream& out) {
    NodeReaderImpl::unreachable_impl(kFromVariantKind, ident, generics, out);
}

}  // namespace quorbet::codegen
