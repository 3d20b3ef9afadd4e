// The function body shared by the node-reading derives.
#include "codegen/node_reader.hpp"

#include "base/abandon.hpp"
#include "syntax/quote.hpp"

namespace quorbet::codegen {

using syntax::quote;
using syntax::TokenStream;

NodeReaderImpl::NodeReaderImpl(const NodeReaderKind& kind, TraitImpl base, const util::PathList& attr_names,
                               Maybe<ForwardAttrs> forward_attrs, bool from_ident)
    : kind_(kind), base_(std::move(base)), attr_names_(attr_names), forward_attrs_(forward_attrs),
      from_ident_(from_ident) {}

NodeReaderImpl::NodeReaderImpl(const NodeReaderKind& kind, OuterFromView&& outer)
    : NodeReaderImpl(kind, std::move(outer.container), *outer.attr_names, std::move(outer.forward_attrs),
                     outer.from_ident) {}

syntax::PathNode NodeReaderImpl::trait_path() const { return fixed_path(kind_.trait_path); }

syntax::PathNode NodeReaderImpl::trait_bound() const { return fixed_path("::quorbet::FromMeta"); }

TokenStream NodeReaderImpl::param_name() const { return quote({kind_.param}); }

void NodeReaderImpl::add_magic(const syntax::IdentNode* name, Str expression) {
    if (name == nullptr) return;
    magic_.push_back({name, expression, MagicInit::Read::Plain});
}

void NodeReaderImpl::add_fallible_magic(const syntax::IdentNode* name, Str expression) {
    if (name == nullptr) return;
    magic_.push_back({name, expression, MagicInit::Read::Fallible});
}

void NodeReaderImpl::add_body_magic(const syntax::IdentNode* name, Str expression) {
    if (name == nullptr) return;
    magic_.push_back({name, expression, MagicInit::Read::Body});
}

namespace {

// Whether a field of the struct passes the test; none of an enum's.
template <class Test>
bool any_field(const TraitImpl& base, Test test) {
    const ast::Fields<Field>* fields = base.data.as_struct();
    if (fields == nullptr) return false;
    for (const Field& f : fields->fields) {
        if (test(f)) return true;
    }
    return false;
}

}  // namespace

TokenStream NodeReaderImpl::whole_attribute_arms() const {
    TokenStream out;
    const ast::Fields<Field>* fields = base_.data.as_struct();
    if (fields == nullptr) return out;
    const bool first = keeps_first();
    for (const Field& f : fields->fields) {
        if (f.attribute) codegen::to_tokens(AttributeArm{f, first}, out);
    }
    return out;
}

// Some attribute is read, and some field is missing when it is not given.
bool NodeReaderImpl::keeps_first() const {
    const bool reads = !attr_names_.paths().empty() || any_field(base_, [](const Field& f) {
        return f.attribute && !f.skip;
    });
    return reads && any_field(base_, [](const Field& f) { return f.required(); });
}

// Some attribute's items are read, and a field read from them is missing when not given.
bool NodeReaderImpl::keeps_broken() const {
    return !attr_names_.paths().empty() &&
           any_field(base_, [](const Field& f) { return f.required() && !f.attribute; });
}

void NodeReaderImpl::add_attrs_magic(const syntax::IdentNode* name) {
    if (name == nullptr) return;
    has_attrs_field_ = true;
    add_magic(name, "__fwd_attrs");
}

bool NodeReaderImpl::is_newtype() const {
    const ast::Fields<Field>* fields = base_.data.as_struct();
    return fields != nullptr && fields->is_newtype();
}

TokenStream NodeReaderImpl::signature() const {
    return quote({"fn", kind_.function, "(", kind_.param, ":", kind_.param_type, ") -> ::quorbet::Result < Self >"});
}

// A missing field is spanned at the first attribute the walk read, else at the node's
// identifier; with no attribute whose items failed to parse, which reports alone.
TokenStream NodeReaderImpl::missing_checks() const {
    const ast::Fields<Field>* fields = base_.data.as_struct();
    if (fields == nullptr) return TokenStream();
    const TokenStream guard = keeps_broken() ? quote({"&& ! __broken"}) : TokenStream();
    TokenStream at = keeps_first() ? quote({". with_span ( & __first )"}) : TokenStream();
    if (!kind_.node_ident.empty()) at.append(quote({". with_span ( &", kind_.node_ident, ")"}));
    TokenStream out;
    for (const Field& f : fields->fields) {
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

TokenStream NodeReaderImpl::post() const {
    Maybe<TokenStream> call = base_.post_transform_call();
    return call ? std::move(*call) : TokenStream();
}

void NodeReaderImpl::to_tokens(TokenStream& out) const {
    // Tuple fields have no names to initialise the struct by (a newtype that
    // delegates never comes here).
    const ast::Fields<Field>* fields = base_.data.as_struct();
    if (fields != nullptr && fields->style == ast::Style::Tuple) abandon("FieldsGen doesn't support tuples yet");
    const TokenStream fallback =
        from_ident_ ? quote({"let __default : Self = ::quorbet::export::From::from (", kind_.param,
                             ". ident . clone ( ) ) ;"})
                    : base_.fallback_decl();
    TokenStream fallible;
    TokenStream magic;
    // A magic field of the wrong type is reported at its name: the expression that
    // fills it is placed there. A fallible one is read into `__field_NAME` first, its
    // error gathered.
    const bool checked = !check_call_.empty();
    for (const MagicInit& m : magic_) {
        const syntax::Span at = syntax::Span::placed_at(m.name->token.span);
        if (m.read == MagicInit::Read::Plain) {
            magic.append(quote({m.name->token, ":", syntax::quote_spanned(at, {m.expression}), ","}));
            continue;
        }
        const syntax::Token local =
            syntax::Token::ident("__field_" + m.name->token.text, syntax::Span::call_site());
        const TokenStream read = quote({syntax::quote_spanned(at, {m.expression}),
                                        ". map_err ( | __e | __errors . push ( __e ) ) . ok ( )"});
        if (checked && m.read == MagicInit::Read::Body) {
            fallible.append(quote({"let", local, "= if __checked {", read, "} else { ::quorbet::export::None } ;"}));
        } else {
            fallible.append(quote({"let", local, "=", read, ";"}));
        }
        const TokenStream value =
            syntax::quote_spanned(at, {local, ". expect ( \"Failed magic fields were already reported\" )"});
        magic.append(quote({m.name->token, ":", value, ","}));
    }
    const TokenStream constructor = kind_.self_constructor ? quote({"Self"}) : quote({base_.ident->token});
    const TokenStream body = quote({signature(), "{", base_.declare_errors(), extractor(), missing_checks(),
                                    validation(), fallible, base_.check_errors(), fallback,
                                    "::quorbet::export::Ok (", constructor, "{", magic, base_.initializers(), "} )",
                                    post(), "}"});
    wrap(body, out);
}

void NodeReaderImpl::newtype_tokens(Str delegate, TokenStream& out) const {
    const TokenStream body = quote({signature(), "{", "::quorbet::export::Ok (", base_.ident->token, "(", delegate,
                                    "? ) )", post(), "}"});
    wrap(body, out);
}

void NodeReaderImpl::unreachable_impl(const NodeReaderKind& kind, const syntax::IdentNode& ident,
                                      const syntax::GenericsNode& generics, TokenStream& out) {
    const TokenStream body = quote({"fn", kind.function, "( _ :", kind.param_type,
                                    ") -> ::quorbet::Result < Self > { ::core::unreachable ! ( ) }"});
    impl_block(fixed_path(kind.trait_path), ident, generics, body, out);
}

NodeReaderImpl::NodeReaderImpl(NodeReaderImpl&& other) noexcept = default;
NodeReaderImpl::~NodeReaderImpl() = default;

}  // namespace quorbet::codegen
