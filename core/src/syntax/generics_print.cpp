// Printing of generics and where clauses as syn prints them, the split for an impl
// header, and their spans.
#include "syntax/generics.hpp"

#include <utility>

#include "base/maybe.hpp"

namespace quorbet::syntax {
// ---- printing ----
namespace generics_print_impl {
namespace {

void push_colon(const Maybe<Token>& colon, TokenStream& out) {
    if (colon) out.push(*colon);
    else out.push_punct(':', Spacing::Alone, Span::call_site());
}

bool is_lifetime(const GenericParam& p) { return holds_alternative<LifetimeParam>(p.value); }

// A type or const parameter as the impl header writes it: no default.
void impl_param_to_tokens(const GenericParam& param, TokenStream& out) {
    if (const auto* t = get_if<TypeParamNode>(&param.value)) {
        out.append(t->attrs);
        to_tokens(t->ident, out);
        if (!t->bounds.empty()) {
            push_colon(t->colon, out);
            out.append(t->bounds);
        }
        return;
    }
    const ConstParam& k = get<ConstParam>(param.value);
    out.append(k.attrs);
    out.push(k.const_token);
    to_tokens(k.ident, out);
    out.push(k.colon);
    to_tokens(k.ty, out);
}

enum class ParamStyle : std::uint8_t { AsWritten, Impl, Names };

void param_to_tokens(const GenericParam& p, ParamStyle style, TokenStream& out) {
    switch (style) {
        case ParamStyle::AsWritten: to_tokens(p, out); return;
        case ParamStyle::Impl:
            if (is_lifetime(p)) to_tokens(get<LifetimeParam>(p.value), out);
            else impl_param_to_tokens(p, out);
            return;
        case ParamStyle::Names:
            if (const auto* l = get_if<LifetimeParam>(&p.value)) to_tokens(l->lifetime, out);
            else if (const auto* t = get_if<TypeParamNode>(&p.value)) to_tokens(t->ident, out);
            else to_tokens(get<ConstParam>(p.value).ident, out);
            return;
    }
}

// `<...>` with the lifetimes moved to the front, as syn prints every form of generics;
// a `,` is added where a moved lifetime left none before the first other parameter.
void generics_to_tokens(const GenericsNode& g, ParamStyle style, TokenStream& out) {
    if (g.params.empty()) return;
    if (g.lt) out.push(*g.lt);
    else out.push_punct('<', Spacing::Alone, Span::call_site());
    const auto& params = g.params;
    bool trailing_or_empty = true;
    for (std::size_t i = 0; i < params.items.size(); ++i) {
        if (!is_lifetime(params.items[i])) continue;
        param_to_tokens(params.items[i], style, out);
        trailing_or_empty = i < params.separators.size();
        if (trailing_or_empty) out.push(params.separators[i]);
    }
    for (std::size_t i = 0; i < params.items.size(); ++i) {
        if (is_lifetime(params.items[i])) continue;
        if (!trailing_or_empty) {
            out.push_punct(',', Spacing::Alone, Span::call_site());
            trailing_or_empty = true;
        }
        param_to_tokens(params.items[i], style, out);
        if (i < params.separators.size()) out.push(params.separators[i]);
    }
    if (g.gt) out.push(*g.gt);
    else out.push_punct('>', Spacing::Alone, Span::call_site());
}

}  // namespace
}  // namespace generics_print_impl

void to_tokens(const TypeParamNode& node, TokenStream& out) {
    using namespace generics_print_impl;
    out.append(node.attrs);
    to_tokens(node.ident, out);
    if (!node.bounds.empty()) {
        push_colon(node.colon, out);
        out.append(node.bounds);
    }
    if (node.eq) {
        out.push(*node.eq);
        to_tokens(node.default_type, out);
    }
}

void to_tokens(const LifetimeParam& node, TokenStream& out) {
    out.append(node.attrs);
    to_tokens(node.lifetime, out);
    out.append(node.bounds);
}

void add_trait_bound(TypeParamNode& param, const PathNode& bound) {
    if (!param.colon) param.colon = Token::punct(':', Spacing::Alone, Span::call_site());
    const TokenStream& b = param.bounds;
    if (!b.empty() && !b[b.size() - 1].is_punct('+')) param.bounds.push_punct('+', Spacing::Alone, Span::call_site());
    to_tokens(bound, param.bounds);
}

void to_tokens(const ConstParam& node, TokenStream& out) {
    out.append(node.attrs);
    out.push(node.const_token);
    to_tokens(node.ident, out);
    out.push(node.colon);
    to_tokens(node.ty, out);
    if (node.eq) {
        out.push(*node.eq);
        to_tokens(node.default_value, out);
    }
}

void to_tokens(const GenericParam& node, TokenStream& out) {
    if (const auto* l = get_if<LifetimeParam>(&node.value)) to_tokens(*l, out);
    else if (const auto* t = get_if<TypeParamNode>(&node.value)) to_tokens(*t, out);
    else to_tokens(get<ConstParam>(node.value), out);
}

void to_tokens(const GenericsNode& node, TokenStream& out) {
    using namespace generics_print_impl;
    generics_to_tokens(node, ParamStyle::AsWritten, out);
}

void to_tokens(const WherePredicateNode& node, TokenStream& out) { out.append(node.tokens); }

void to_tokens(const WhereClauseNode& node, TokenStream& out) {
    using namespace generics_print_impl;
    if (node.predicates.empty()) return;
    out.push(node.where_token);
    const auto& p = node.predicates;
    for (std::size_t i = 0; i < p.items.size(); ++i) {
        out.append(p.items[i].tokens);
        if (i < p.separators.size()) out.push(p.separators[i]);
    }
}

ImplGenerics split_for_impl(const GenericsNode& generics) {
    using namespace generics_print_impl;
    ImplGenerics split;
    generics_to_tokens(generics, ParamStyle::Impl, split.impl_generics);
    generics_to_tokens(generics, ParamStyle::Names, split.type_generics);
    if (generics.where_clause) to_tokens(*generics.where_clause, split.where_clause);
    return split;
}

// ---- spans ----

SpanRange TypeParamNode::span_range() const {
    const Span first = attrs.empty() ? ident.token.span : attrs[0].span;
    if (eq) return SpanRange{first, default_type.span_range().last};
    return SpanRange{first, bounds.empty() ? ident.token.span : bounds[bounds.size() - 1].span};
}

SpanRange WherePredicateNode::span_range() const {
    if (tokens.empty()) return SpanRange::call_site();
    return SpanRange{tokens[0].span, tokens[tokens.size() - 1].span};
}

SpanRange WhereClauseNode::span_range() const {
    if (predicates.trailing()) return SpanRange{where_token.span, predicates.separators.back().span};
    if (predicates.empty()) return SpanRange::of(where_token.span);
    return SpanRange{where_token.span, predicates.items.back().span_range().last};
}

}  // namespace quorbet::syntax
