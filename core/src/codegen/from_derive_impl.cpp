// The `FromDeriveInput` impl: templates D1 (newtype) and D2.
#include "codegen/from_derive_impl.hpp"

#include "codegen/tokens.hpp"
#include "syntax/quote.hpp"

namespace quorbet::codegen {
namespace {

constexpr NodeReaderKind kFromDeriveInputKind{
    "::quorbet::FromDeriveInput",
    "from_derive_input",
    "__di",
    "& ::quorbet::syntax::InputNode",
    false,
};

}  // namespace

FromDeriveInputImpl::FromDeriveInputImpl(const options::FdiOptions& options)
    : NodeReaderImpl(kFromDeriveInputKind, options.base.container.as_trait_impl(), options.base.attr_names,
                     options.base.forward_attrs ? &*options.base.forward_attrs : nullptr, options.base.from_ident),
      newtype_(options.base.container.data.as_struct() != nullptr &&
               options.base.container.data.as_struct()->is_newtype()) {
    add_magic(present(options.base.ident), "__di . ident . clone ( )");
    add_magic(present(options.generics), "::quorbet::FromGenerics::from_generics ( & __di . generics ) ?");
    add_magic(present(options.vis), "__di . vis . clone ( )");
    add_attrs_magic(present(options.base.attrs));
    add_magic(present(options.data), "::quorbet::ast::Data::try_from ( & __di . data ) ?");
    if (options.supports) {
        set_validation(syntax::quote(tokens_of(*options.supports), "__validate_body ( & __di . data ) ? ;"));
    }
}

void FromDeriveInputImpl::to_tokens(syntax::TokenStream& out) const {
    if (newtype_) {
        newtype_tokens("::quorbet::FromDeriveInput::from_derive_input ( __di )", out);
        return;
    }
    NodeReaderImpl::to_tokens(out);
}

}  // namespace quorbet::codegen
