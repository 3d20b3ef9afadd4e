// Printing of paths and generic arguments, and the path services (spans, the
// single-identifier test, equality).
#include "syntax/path.hpp"

#include "base/string.hpp"
#include "syntax/lit.hpp"
#include "syntax/ty.hpp"

// ---- printing ----
namespace quorbet::syntax {
namespace path_print_impl {
namespace {

bool is_lifetime_arg(const GenericArgument& a) {
    return holds_alternative<LifetimeNode>(a.value);
}

void push_separator_at(const Punctuated<GenericArgument>& args, std::size_t i, TokenStream& out) {
    if (i < args.separators.size()) out.push(args.separators[i]);
}

}  // namespace
}  // namespace path_print_impl

void to_tokens(const IdentNode& node, TokenStream& out) { out.push(node.token); }

void to_tokens(const LifetimeNode& node, TokenStream& out) {
    out.push(node.apostrophe);
    out.push(node.ident.token);
}

void detail::segment_to_tokens(const PathSegment& seg, TokenStream& out) {
    to_tokens(seg.ident, out);
    if (const auto* a = get_if<AngleBracketedArgs>(&seg.arguments)) to_tokens(*a, out);
    if (const auto* p = get_if<ParenthesizedArgs>(&seg.arguments)) to_tokens(*p, out);
}

void to_tokens(const PathSegment& node, TokenStream& out) { detail::segment_to_tokens(node, out); }

void to_tokens(const PathNode& node, TokenStream& out) {
    if (node.leading_colon) detail::push_pair(out, *node.leading_colon);
    const auto& segs = node.segments;
    for (std::size_t i = 0; i < segs.items.size(); ++i) {
        detail::segment_to_tokens(segs.items[i], out);
        if (i < segs.separators.size()) detail::push_pair(out, segs.separators[i]);
    }
}

// Lifetimes first whatever their written order, as syn prints them; a `,` is added
// when a moved lifetime leaves the list without one before the first other argument.
void to_tokens(const AngleBracketedArgs& node, TokenStream& out) {
    using namespace path_print_impl;
    if (node.colon2) detail::push_pair(out, *node.colon2);
    out.push(node.lt);
    const auto& args = node.args;
    bool trailing_or_empty = true;
    for (std::size_t i = 0; i < args.items.size(); ++i) {
        if (!is_lifetime_arg(args.items[i])) continue;
        to_tokens(args.items[i], out);
        push_separator_at(args, i, out);
        trailing_or_empty = i < args.separators.size();
    }
    for (std::size_t i = 0; i < args.items.size(); ++i) {
        if (is_lifetime_arg(args.items[i])) continue;
        if (!trailing_or_empty) out.push_punct(',', Spacing::Alone, Span::call_site());
        to_tokens(args.items[i], out);
        push_separator_at(args, i, out);
        trailing_or_empty = i < args.separators.size();
    }
    out.push(node.gt);
}

void to_tokens(const ParenthesizedArgs& node, TokenStream& out) {
    out.push(node.paren);
    for (std::size_t i = 0; i < node.inputs.items.size(); ++i) {
        to_tokens(node.inputs.items[i], out);
        if (i < node.inputs.separators.size()) out.push(node.inputs.separators[i]);
    }
    detail::push_close(out, node.paren);
    to_tokens(node.output, out);
}

void to_tokens(const ReturnType& node, TokenStream& out) {
    if (!node.arrow) return;
    detail::push_pair(out, *node.arrow);
    to_tokens(*node.ty, out);
}

void to_tokens(const GenericArgument& node, TokenStream& out) {
    struct Printer {
        TokenStream& out;
        void operator()(const LifetimeNode& n) const { to_tokens(n, out); }
        void operator()(const Box<TypeNode>& n) const { to_tokens(*n, out); }
        void operator()(const ExprNode& n) const { to_tokens(n, out); }
        void operator()(const AssocType& n) const {
            to_tokens(n.ident, out);
            if (n.generics) to_tokens(*n.generics, out);
            out.push(n.eq);
            to_tokens(*n.ty, out);
        }
        void operator()(const AssocConst& n) const {
            to_tokens(n.ident, out);
            if (n.generics) to_tokens(*n.generics, out);
            out.push(n.eq);
            to_tokens(n.value, out);
        }
        void operator()(const Constraint& n) const {
            to_tokens(n.ident, out);
            if (n.generics) to_tokens(*n.generics, out);
            out.push(n.colon);
            to_tokens(n.bounds, out);
        }
    };
    visit(Printer{out}, node.value);
}

// ---- services ----

SpanRange PathNode::span_range() const {
    if (segments.empty()) return SpanRange::call_site();
    const Span first = leading_colon ? leading_colon->first.span : segments.items[0].ident.token.span;
    const PathSegment& seg = segments.items.back();
    Span last = seg.ident.token.span;
    if (const auto* a = get_if<AngleBracketedArgs>(&seg.arguments)) last = a->gt.span;
    if (const auto* p = get_if<ParenthesizedArgs>(&seg.arguments))
        last = p->output.ty ? p->output.ty->span_range().last : p->paren.span;
    return SpanRange{first, last};
}

const IdentNode* PathNode::get_ident() const {
    if (leading_colon || segments.size() != 1 || segments.items[0].has_arguments()) return nullptr;
    return &segments.items[0].ident;
}

bool PathNode::is_ident(Str name) const {
    const IdentNode* id = get_ident();
    return id != nullptr && !id->raw() && id->text() == name;
}

namespace path_print_impl {
namespace {

bool same_text(const TokenStream& a, const TokenStream& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Token& x = a[i];
        const Token& y = b[i];
        if (x.kind != y.kind || x.raw != y.raw || x.text != y.text) return false;
        if ((x.kind == TokenKind::Open || x.kind == TokenKind::Close) && x.delimiter != y.delimiter)
            return false;
    }
    return true;
}

bool same_arguments(const PathSegment& a, const PathSegment& b) {
    if (a.arguments.index() != b.arguments.index()) return false;
    if (!a.has_arguments()) return true;
    TokenStream ta;
    TokenStream tb;
    if (const auto* x = get_if<AngleBracketedArgs>(&a.arguments)) {
        to_tokens(*x, ta);
        to_tokens(get<AngleBracketedArgs>(b.arguments), tb);
    } else {
        to_tokens(get<ParenthesizedArgs>(a.arguments), ta);
        to_tokens(get<ParenthesizedArgs>(b.arguments), tb);
    }
    return same_text(ta, tb);
}

}  // namespace
}  // namespace path_print_impl

bool operator==(const PathNode& a, const PathNode& b) {
    using namespace path_print_impl;
    if (a.leading_colon.has_value() != b.leading_colon.has_value()) return false;
    if (a.segments.size() != b.segments.size()) return false;
    for (std::size_t i = 0; i < a.segments.size(); ++i) {
        const PathSegment& x = a.segments.items[i];
        const PathSegment& y = b.segments.items[i];
        if (x.ident != y.ident || !same_arguments(x, y)) return false;
    }
    return true;
}

}  // namespace quorbet::syntax
