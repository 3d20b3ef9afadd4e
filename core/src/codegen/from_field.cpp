// The `FromField` impl: template F1.
#include "codegen/from_field.hpp"

namespace quorbet::codegen {
namespace {

constexpr NodeReaderKind kFromFieldKind{
    "::quorbet::FromField",
    "from_field",
    "__field",
    "& ::quorbet::syntax::FieldNode",
    true,
};

}  // namespace

FromFieldImpl::FromFieldImpl(const options::FromFieldOptions& options)
    : NodeReaderImpl(kFromFieldKind, options.base.container.as_trait_impl(), options.base.attr_names,
                     options.base.forward_attrs ? &*options.base.forward_attrs : nullptr, options.base.from_ident) {
    add_magic(present(options.base.ident), "__field . ident . clone ( )");
    add_magic(present(options.ty), "__field . ty . clone ( )");
    add_magic(present(options.vis), "__field . vis . clone ( )");
    add_attrs_magic(present(options.base.attrs));
}

}  // namespace quorbet::codegen
