// The function body shared by the node-reading derives.
#include "codegen/node_reader.hpp"

#include "base/abandon.hpp"
#include "base/invariant.hpp"
#include "codegen/error.hpp"
#include "codegen/field.hpp"
#include "codegen/outer_from_impl.hpp"
#include "codegen/tokens.hpp"
#include "codegen/trait_impl.hpp"
#include "syntax/quote.hpp"

namespace quorbet::codegen {

using syntax::TokenStream;

NodeReaderImpl::NodeReaderImpl(const NodeReaderKind& kind, const model::Container& item,
                               const util::PathList& attr_names)
    : kind_(kind), item_(item), attr_names_(attr_names) {}

NodeReaderImpl::NodeReaderImpl(const NodeReaderKind& kind, const model::NodeReader& outer)
    : kind_(kind), item_(outer.container), attr_names_(outer.attr_names),
      forward_attrs_(outer.forward_attrs ? &*outer.forward_attrs : nullptr), from_ident_(outer.from_ident) {}

void NodeReaderImpl::add_magic(const Maybe<syntax::IdentNode>& name, Str expression, MagicInit::Read read) {
    if (!name) return;
    if (magic_count_ == kMaxMagic) invariant_failed("more magic fields than any derive has");
    magic_[magic_count_++] = {&*name, expression, read};
}

void NodeReaderImpl::add_attrs_magic(const Maybe<syntax::IdentNode>& name) {
    if (!name) return;
    has_attrs_field_ = true;
    add_magic(name, "__fwd_attrs");
}

bool NodeReaderImpl::is_newtype() const {
    const ast::Fields<model::Field>* fields = item_.data.as_struct();
    return fields != nullptr && fields->is_newtype();
}

// The impl and the function's signature, its body left open.
void NodeReaderImpl::open_function(TokenStream& out) const {
    open_impl(kind_.trait_path, "::quorbet::FromMeta"_s, item_, out);
    out << "fn" << kind_.function << "(" << kind_.param << ":" << kind_.param_type
        << ") -> ::quorbet::Result < Self > {";
}

// A missing field is spanned at the first attribute the walk read, else at the node's
// identifier; with no attribute whose items failed to parse, which reports alone.
void NodeReaderImpl::missing_checks(const AttrWalk& w, TokenStream& out) const {
    const ast::Fields<model::Field>* fields = item_.data.as_struct();
    if (fields == nullptr) return;
    const WalkKeeps keeps = walk_keeps(w);
    const bool guarded = keeps.broken;
    const Str at = keeps.first ? ". with_span ( & __first )"_s : Str();
    for (const model::Field& f : fields->fields) {
        codegen::to_tokens(CheckMissing{f, guarded && !f.attribute, at, kind_.node_ident}, out);
    }
}

// The shape check's error is gathered; with a magic field of the body, whether it passed
// is kept in `__checked`.
void NodeReaderImpl::validation(TokenStream& out) const {
    if (check_call_.empty()) return;
    for (std::size_t i = 0; i < magic_count_; ++i) {
        const MagicInit& m = magic_[i];
        if (m.read != MagicInit::Read::Body) continue;
        out << check_ << "let __checked =" << check_call_
            << ". map_err ( | __e | __errors . push ( __e ) ) . is_ok ( ) ;";
        return;
    }
    out << check_ << "__errors . extend (" << check_call_ << ". err ( ) ) ;";
}

void NodeReaderImpl::to_tokens(TokenStream& out) const {
    // Tuple fields have no names to initialise the struct by (a newtype that
    // delegates never comes here).
    const ast::Fields<model::Field>* fields = item_.data.as_struct();
    if (fields != nullptr && fields->style == ast::Style::Tuple) abandon("FieldsGen doesn't support tuples yet");
    // The body is written in place, piece by piece, in the order of the function.
    open_function(out);
    codegen::to_tokens(ErrorDeclaration{}, out);
    const AttrWalk w{item_, attr_names_, forward_attrs_, kind_.attrs, has_attrs_field_};
    extractor(w, out);
    missing_checks(w, out);
    validation(out);
    // A magic field of the wrong type is reported at its name: the expression that
    // fills it is placed there. A fallible one is read into `__field_NAME` first, its
    // error gathered.
    const bool checked = !check_call_.empty();
    for (std::size_t i = 0; i < magic_count_; ++i) {
        const MagicInit& m = magic_[i];
        if (m.read == MagicInit::Read::Plain) continue;
        const syntax::Span at = syntax::Span::placed_at(m.name->token.span);
        const bool guarded = checked && m.read == MagicInit::Read::Body;
        out << "let" << FieldLocal{*m.name} << (guarded ? "= if __checked {" : "=");
        spanned(out, at, m.expression);
        out << (guarded ? ". map_err ( | __e | __errors . push ( __e ) ) . ok ( ) } else { ::quorbet::export::None } ;"
                        : ". map_err ( | __e | __errors . push ( __e ) ) . ok ( ) ;");
    }
    codegen::to_tokens(ErrorCheck{}, out);
    if (from_ident_) {
        out << "let __default : Self = ::quorbet::export::From::from (" << kind_.param << ". ident . clone ( ) ) ;";
    } else {
        fallback_decl(item_, out);
    }
    if (kind_.self_constructor) {
        out << "::quorbet::export::Ok ( Self {";
    } else {
        out << "::quorbet::export::Ok (" << item_.ident.token << "{";
    }
    for (std::size_t i = 0; i < magic_count_; ++i) {
        const MagicInit& m = magic_[i];
        const syntax::Span at = syntax::Span::placed_at(m.name->token.span);
        out << m.name->token << ":";
        if (m.read == MagicInit::Read::Plain) {
            spanned(out, at, m.expression);
        } else {
            out << FieldLocal{*m.name};
            spanned(out, at, ". expect ( \"Failed magic fields were already reported\" )");
        }
        out << ",";
    }
    // A struct's field list; an enum abandons here, as it does in the walk.
    make_field_ctx(item_).initializers(out);
    out << "} )";
    post_transform_call(item_, out);
    out << "} }";
}

void NodeReaderImpl::newtype_tokens(Str delegate, TokenStream& out) const {
    open_function(out);
    out << "::quorbet::export::Ok (" << item_.ident.token << "(" << delegate << "? ) )";
    post_transform_call(item_, out);
    out << "} }";
}

void NodeReaderImpl::unreachable_impl(const NodeReaderKind& kind, const syntax::IdentNode& ident,
                                      const syntax::GenericsNode& generics, TokenStream& out) {
    open_impl_block(kind.trait_path, ident, generics, out);
    out << "fn" << kind.function << "( _ :" << kind.param_type
        << ") -> ::quorbet::Result < Self > { ::core::unreachable ! ( ) } }";
}

}  // namespace quorbet::codegen
