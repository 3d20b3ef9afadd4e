// The function body shared by the node-reading derives.
#include "codegen/node_reader.hpp"

#include "base/abandon.hpp"
#include "codegen/error.hpp"
#include "codegen/field.hpp"
#include "codegen/outer_from_impl.hpp"
#include "codegen/tokens.hpp"
#include "codegen/trait_impl.hpp"
#include "syntax/quote.hpp"

namespace quorbet::codegen {

using syntax::quote;
using syntax::TokenStream;

NodeReaderImpl::NodeReaderImpl(const NodeReaderKind& kind, const model::Container& item,
                               const util::PathList& attr_names)
    : kind_(kind), item_(item), attr_names_(attr_names) {}

NodeReaderImpl::NodeReaderImpl(const NodeReaderKind& kind, const model::NodeReader& outer)
    : kind_(kind), item_(outer.container), attr_names_(outer.attr_names),
      forward_attrs_(outer.forward_attrs ? &*outer.forward_attrs : nullptr), from_ident_(outer.from_ident) {}

void NodeReaderImpl::add_magic(const Maybe<syntax::IdentNode>& name, Str expression) {
    if (name) magic_.push_back({&*name, expression, MagicInit::Read::Plain});
}

void NodeReaderImpl::add_fallible_magic(const Maybe<syntax::IdentNode>& name, Str expression) {
    if (name) magic_.push_back({&*name, expression, MagicInit::Read::Fallible});
}

void NodeReaderImpl::add_body_magic(const Maybe<syntax::IdentNode>& name, Str expression) {
    if (name) magic_.push_back({&*name, expression, MagicInit::Read::Body});
}

void NodeReaderImpl::add_attrs_magic(const Maybe<syntax::IdentNode>& name) {
    if (!name) return;
    has_attrs_field_ = true;
    add_magic(name, "__fwd_attrs");
}

AttrWalk NodeReaderImpl::walk() const {
    return AttrWalk{item_, attr_names_, forward_attrs_, kind_.attrs, has_attrs_field_};
}

bool NodeReaderImpl::is_newtype() const {
    const ast::Fields<model::Field>* fields = item_.data.as_struct();
    return fields != nullptr && fields->is_newtype();
}

TokenStream NodeReaderImpl::signature() const {
    return quote({"fn", kind_.function, "(", kind_.param, ":", kind_.param_type, ") -> ::quorbet::Result < Self >"});
}

// A missing field is spanned at the first attribute the walk read, else at the node's
// identifier; with no attribute whose items failed to parse, which reports alone.
TokenStream NodeReaderImpl::missing_checks() const {
    const ast::Fields<model::Field>* fields = item_.data.as_struct();
    if (fields == nullptr) return TokenStream();
    const AttrWalk w = walk();
    const TokenStream guard = keeps_broken(w) ? quote({"&& ! __broken"}) : TokenStream();
    TokenStream at = keeps_first(w) ? quote({". with_span ( & __first )"}) : TokenStream();
    if (!kind_.node_ident.empty()) at.append(quote({". with_span ( &", kind_.node_ident, ")"}));
    TokenStream out;
    for (const model::Field& f : fields->fields) {
        codegen::to_tokens(CheckMissing{f, f.attribute ? TokenStream() : guard, at}, out);
    }
    return out;
}

// The shape check's error is gathered; with a magic field of the body, whether it passed
// is kept in `__checked`.
TokenStream NodeReaderImpl::validation() const {
    if (check_call_.empty()) return TokenStream();
    for (const MagicInit& m : magic_) {
        if (m.read != MagicInit::Read::Body) continue;
        return quote(
            {check_, "let __checked =", check_call_, ". map_err ( | __e | __errors . push ( __e ) ) . is_ok ( ) ;"});
    }
    return quote({check_, "__errors . extend (", check_call_, ". err ( ) ) ;"});
}

void NodeReaderImpl::wrap(const TokenStream& body, TokenStream& out) const {
    codegen::wrap(fixed_path(kind_.trait_path), fixed_path("::quorbet::FromMeta"), item_, body, out);
}

void NodeReaderImpl::to_tokens(TokenStream& out) const {
    // Tuple fields have no names to initialise the struct by (a newtype that
    // delegates never comes here).
    const ast::Fields<model::Field>* fields = item_.data.as_struct();
    if (fields != nullptr && fields->style == ast::Style::Tuple) abandon("FieldsGen doesn't support tuples yet");
    // The body is written in place, piece by piece, in the order of the function.
    TokenStream body = signature();
    syntax::quote_into(body, {"{"});
    codegen::to_tokens(ErrorDeclaration{}, body);
    body.append(extractor(walk()));
    body.append(missing_checks());
    body.append(validation());
    // A magic field of the wrong type is reported at its name: the expression that
    // fills it is placed there. A fallible one is read into `__field_NAME` first, its
    // error gathered.
    const bool checked = !check_call_.empty();
    for (const MagicInit& m : magic_) {
        if (m.read == MagicInit::Read::Plain) continue;
        const syntax::Span at = syntax::Span::placed_at(m.name->token.span);
        const syntax::Token local =
            syntax::Token::ident("__field_" + m.name->token.text, syntax::Span::call_site());
        syntax::quote_into(body, {"let", local, "="});
        if (checked && m.read == MagicInit::Read::Body) syntax::quote_into(body, {"if __checked {"});
        syntax::quote_spanned_into(body, at, {m.expression});
        syntax::quote_into(body, {". map_err ( | __e | __errors . push ( __e ) ) . ok ( )"});
        if (checked && m.read == MagicInit::Read::Body) {
            syntax::quote_into(body, {"} else { ::quorbet::export::None }"});
        }
        syntax::quote_into(body, {";"});
    }
    codegen::to_tokens(ErrorCheck{}, body);
    if (from_ident_) {
        syntax::quote_into(body, {"let __default : Self = ::quorbet::export::From::from (", kind_.param,
                                  ". ident . clone ( ) ) ;"});
    } else {
        fallback_decl(item_, body);
    }
    syntax::quote_into(body, {"::quorbet::export::Ok ("});
    if (kind_.self_constructor) {
        syntax::quote_into(body, {"Self"});
    } else {
        syntax::quote_into(body, {item_.ident.token});
    }
    syntax::quote_into(body, {"{"});
    for (const MagicInit& m : magic_) {
        const syntax::Span at = syntax::Span::placed_at(m.name->token.span);
        syntax::quote_into(body, {m.name->token, ":"});
        if (m.read == MagicInit::Read::Plain) {
            syntax::quote_spanned_into(body, at, {m.expression});
        } else {
            const syntax::Token local =
                syntax::Token::ident("__field_" + m.name->token.text, syntax::Span::call_site());
            syntax::quote_spanned_into(body, at, {local, ". expect ( \"Failed magic fields were already reported\" )"});
        }
        syntax::quote_into(body, {","});
    }
    // A struct's field list; an enum abandons here, as it does in the walk.
    make_field_ctx(item_).initializers(body);
    syntax::quote_into(body, {"} )"});
    post_transform_call(item_, body);
    syntax::quote_into(body, {"}"});
    wrap(body, out);
}

void NodeReaderImpl::newtype_tokens(Str delegate, TokenStream& out) const {
    TokenStream body = signature();
    syntax::quote_into(body, {"{ ::quorbet::export::Ok (", item_.ident.token, "(", delegate, "? ) )"});
    post_transform_call(item_, body);
    syntax::quote_into(body, {"}"});
    wrap(body, out);
}

void NodeReaderImpl::unreachable_impl(const NodeReaderKind& kind, const syntax::IdentNode& ident,
                                      const syntax::GenericsNode& generics, TokenStream& out) {
    const TokenStream body = quote({"fn", kind.function, "( _ :", kind.param_type,
                                    ") -> ::quorbet::Result < Self > { ::core::unreachable ! ( ) }"});
    impl_block(fixed_path(kind.trait_path), ident, generics, body, out);
}

}  // namespace quorbet::codegen
