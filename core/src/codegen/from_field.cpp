// The `FromField` impl: a parser of a field node, its magic fields from the field.
#include "codegen/from_field.hpp"

namespace quorbet::codegen {
namespace {

constexpr NodeReaderKind kFromFieldKind{
    "::quorbet::FromField"_s,
    "from_field"_s,
    "__field"_s,
    "& ::quorbet::syntax::FieldNode"_s,
    true,
    "__field . ident"_s,
};

}  // namespace

FromFieldImpl::FromFieldImpl(FromFieldView view)
    : NodeReaderImpl(kFromFieldKind, std::move(view.base)) {
    add_magic(view.base.ident, "__field . ident . clone ( )");
    add_magic(view.ty, "__field . ty . clone ( )");
    add_magic(view.vis, "__field . vis . clone ( )");
    add_attrs_magic(view.base.attrs);
}

void FromFieldImpl::unreachable_impl(const syntax::IdentNode& ident, const syntax::GenericsNode& generics,
                                     syntax::TokenStream& out) {
    NodeReaderImpl::unreachable_impl(kFromFieldKind, ident, generics, out);
}

}  // namespace quorbet::codegen
