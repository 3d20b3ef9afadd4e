// The `FromField` impl: a parser of a field node, its magic fields from the field.
#include "codegen/from_field.hpp"

namespace quorbet::codegen {
namespace {

constexpr NodeReaderKind kFromFieldKind{
    "::quorbet::FromField"_s,
    "from_field"_s,
    "__field"_s,
    "& ::quorbet::syntax::FieldNode"_s,
    "& __field . attrs"_s,
    true,
    "__field . ident"_s,
};

}  // namespace

FromFieldImpl::FromFieldImpl(const model::FromField& request)
    : NodeReaderImpl(kFromFieldKind, request.outer) {
    add_magic(request.outer.ident, "__field . ident . clone ( )");
    add_magic(request.ty, "__field . ty . clone ( )");
    add_magic(request.vis, "__field . vis . clone ( )");
    add_attrs_magic(request.outer.attrs);
}

void FromFieldImpl::unreachable_impl(const syntax::IdentNode& ident, const syntax::GenericsNode& generics,
                                     syntax::TokenStream& out) {
    NodeReaderImpl::unreachable_impl(kFromFieldKind, ident, generics, out);
}

}  // namespace quorbet::codegen
