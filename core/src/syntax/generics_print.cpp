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

enum class ParamStyle : std::uint8_t { AsWritten, Impl, Names };

// As written, as the impl header writes it (no default), or the name alone.
void param_to_tokens(const GenericParam& p, ParamStyle style, TokenStream& out) {
    if (style == ParamStyle::Names) {
        if (p.is_lifetime()) to_tokens(p.lifetime, out);
        else to_tokens(p.ident, out);
        return;
    }
    out.append(p.attrs);
    if (p.is_lifetime()) {
        to_tokens(p.lifetime, out);
        out.append(p.bounds);
        return;
    }
    if (p.is_type()) {
        to_tokens(p.ident, out);
        if (!p.bounds.empty()) {
            push_colon(p.colon, out);
            out.append(p.bounds);
        }
    } else {
        out.push(p.const_token);
        to_tokens(p.ident, out);
        out.push(*p.colon);
        to_tokens(p.ty, out);
    }
    if (style == ParamStyle::AsWritten && p.eq) {
        out.push(*p.eq);
        out.append(p.default_value);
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
        if (!params.items[i].is_lifetime()) continue;
        param_to_tokens(params.items[i], style, out);
        trailing_or_empty = i < params.separators.size();
        if (trailing_or_empty) out.push(params.separators[i]);
    }
    for (std::size_t i = 0; i < params.items.size(); ++i) {
        if (params.items[i].is_lifetime()) continue;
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

void add_trait_bound(TypeParamNode& param, const PathNode& bound) {
    if (!param.colon) param.colon = Token::punct(':', Spacing::Alone, Span::call_site());
    const TokenStream& b = param.bounds;
    if (!b.empty() && !b[b.size() - 1].is_punct('+')) param.bounds.push_punct('+', Spacing::Alone, Span::call_site());
    to_tokens(bound, param.bounds);
}

void to_tokens(const GenericParam& node, TokenStream& out) {
    generics_print_impl::param_to_tokens(node, generics_print_impl::ParamStyle::AsWritten, out);
}

void to_tokens(const GenericsNode& node, TokenStream& out) {
    using namespace generics_print_impl;
    generics_to_tokens(node, ParamStyle::AsWritten, out);
}

void to_tokens(const WherePredicateNode& node, TokenStream& out) { out.append(node.tokens); }

void to_tokens(const WhereClauseNode& node, TokenStream& out) {
    using namespace generics_print_impl;
    if (node.predicates.empty()) return;
    out.push(*node.where_token);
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
    to_tokens(generics.where_clause, split.where_clause);
    return split;
}

// ---- spans ----

SpanRange GenericParam::span_range() const {
    const Span first = attrs.empty() ? ident.token.span : attrs[0].span;
    if (eq) return SpanRange{first, default_value[default_value.size() - 1].span};
    return SpanRange{first, bounds.empty() ? ident.token.span : bounds[bounds.size() - 1].span};
}

SpanRange WherePredicateNode::span_range() const {
    if (tokens.empty()) return SpanRange::call_site();
    return SpanRange{tokens[0].span, tokens[tokens.size() - 1].span};
}

SpanRange WhereClauseNode::span_range() const {
    if (!where_token) return SpanRange::call_site();
    const Span first = where_token->span;
    if (predicates.trailing()) return SpanRange{first, predicates.separators.back().span};
    if (predicates.empty()) return SpanRange::of(first);
    return SpanRange{first, predicates.items.back().span_range().last};
}

}  // namespace quorbet::syntax
