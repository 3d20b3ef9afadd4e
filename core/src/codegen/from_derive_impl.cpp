// The `FromDeriveInput` impl: a newtype delegates to its field's type; any other
// struct parses the derive input with its magic fields and shape check.
#include "codegen/from_derive_impl.hpp"

#include "codegen/shape.hpp"

namespace quorbet::codegen {
namespace {

constexpr NodeReaderKind kFromDeriveInputKind{
    "::quorbet::FromDeriveInput"_s,
    "from_derive_input"_s,
    "__di"_s,
    "& ::quorbet::syntax::InputNode"_s,
    "& __di . attrs"_s,
    false,
    "__di . ident"_s,
};

}  // namespace

FromDeriveInputImpl::FromDeriveInputImpl(const model::FromDeriveInput& request)
    : NodeReaderImpl(kFromDeriveInputKind, request.outer) {
    add_magic(request.outer.ident, "__di . ident . clone ( )");
    add_magic(request.generics, "::quorbet::FromGenerics::from_generics ( & __di . generics )",
              MagicInit::Read::Fallible);
    add_magic(request.vis, "__di . vis . clone ( )");
    add_attrs_magic(request.outer.attrs);
    add_magic(request.data, "::quorbet::ast::Data::try_from ( & __di . data )", MagicInit::Read::Body);
    if (request.supports)
        codegen::to_tokens(*request.supports, set_validation("__validate_body ( & __di . data )"));
}

void FromDeriveInputImpl::to_tokens(syntax::TokenStream& out) const {
    if (is_newtype()) {
        newtype_tokens("::quorbet::FromDeriveInput::from_derive_input ( __di )", out);
        return;
    }
    NodeReaderImpl::to_tokens(out);
}

void FromDeriveInputImpl::unreachable_impl(const syntax::IdentNode& ident, const syntax::GenericsNode& generics,
                                           syntax::TokenStream& out) {
    NodeReaderImpl::unreachable_impl(kFromDeriveInputKind, ident, generics, out);
}

}  // namespace quorbet::codegen
