// The `FromField` impl: template F1.
#include "codegen/from_field.hpp"

namespace quorbet::codegen {
namespace {

constexpr NodeReaderKind kKind{"::quorbet::FromField", "from_field", "__field", "& ::quorbet::syntax::FieldNode",
                               true};

const syntax::IdentNode* opt(const std::optional<syntax::IdentNode>& id) { return id ? &*id : nullptr; }

}  // namespace

FromFieldImpl::FromFieldImpl(const options::FromFieldOptions& options)
    : NodeReaderImpl(kKind, options.base.container.as_trait_impl(), options.base.attr_names,
                     options.base.forward_attrs ? &*options.base.forward_attrs : nullptr, options.base.from_ident) {
    add_magic(opt(options.base.ident), "__field . ident . clone ( )");
    add_magic(opt(options.ty), "__field . ty . clone ( )");
    add_magic(opt(options.vis), "__field . vis . clone ( )");
    add_attrs_magic(opt(options.base.attrs));
}

}  // namespace quorbet::codegen
