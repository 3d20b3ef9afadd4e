// The `FromDeriveInput` impl: a newtype delegates to its field's type; any other
// struct parses the derive input with its magic fields and shape check.
#include "codegen/from_derive_impl.hpp"

#include "syntax/quote.hpp"

namespace quorbet::codegen {
namespace {

constexpr NodeReaderKind kFromDeriveInputKind{
    "::quorbet::FromDeriveInput"_s,
    "from_derive_input"_s,
    "__di"_s,
    "& ::quorbet::syntax::InputNode"_s,
    false,
    "__di . ident"_s,
};

}  // namespace

FromDeriveInputImpl::FromDeriveInputImpl(FdiView view)
    : NodeReaderImpl(kFromDeriveInputKind, std::move(view.base)) {
    add_magic(view.base.ident, "__di . ident . clone ( )");
    add_fallible_magic(view.generics, "::quorbet::FromGenerics::from_generics ( & __di . generics )");
    add_magic(view.vis, "__di . vis . clone ( )");
    add_attrs_magic(view.base.attrs);
    add_body_magic(view.data, "::quorbet::ast::Data::try_from ( & __di . data )");
    if (view.supports) set_validation(std::move(*view.supports), "__validate_body ( & __di . data )");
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
