// Printing of generics and where clauses as syn prints them, and the split for an
// impl header.
#include "syntax/generics.hpp"

#include <utility>

#include "base/maybe.hpp"

namespace quorbet::syntax {
void add_trait_bound(TypeParamNode& param, const PathNode& bound) {
    if (!param.colon) param.colon = Token::punct(':', Spacing::Alone, Span::call_site());
    const TokenStream& b = param.bounds;
    if (!b.empty() && !b[b.size() - 1].is_punct('+')) param.bounds.push_punct('+', Spacing::Alone, Span::call_site());
    to_tokens(bound, param.bounds);
}

// The name alone, or the whole parameter, which an impl header writes without its
// default.
void to_tokens(const GenericParam& p, TokenStream& out, ParamStyle style) {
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
            if (p.colon) out.push(*p.colon);
            else out.push_punct(':', Spacing::Alone, Span::call_site());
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
void to_tokens(const GenericsNode& g, TokenStream& out, ParamStyle style) {
    if (g.params.empty()) return;
    if (g.lt) out.push(*g.lt);
    else out.push_punct('<', Spacing::Alone, Span::call_site());
    // The lifetimes in the first pass, the other parameters in the second.
    const auto& params = g.params;
    bool trailing_or_empty = true;
    for (int pass = 0; pass < 2; ++pass) {
        const bool lifetimes = pass == 0;
        for (std::size_t i = 0; i < params.items.size(); ++i) {
            if (params.items[i].is_lifetime() != lifetimes) continue;
            if (!trailing_or_empty) {
                out.push_punct(',', Spacing::Alone, Span::call_site());
                trailing_or_empty = true;
            }
            to_tokens(params.items[i], out, style);
            const bool separated = i < params.separators.size();
            if (separated) out.push(params.separators[i]);
            if (lifetimes) trailing_or_empty = separated;
        }
    }
    if (g.gt) out.push(*g.gt);
    else out.push_punct('>', Spacing::Alone, Span::call_site());
}

void to_tokens(const WhereClauseNode& node, TokenStream& out) {
    if (node.predicates.empty()) return;
    out.push(*node.where_token);
    const auto& p = node.predicates;
    for (std::size_t i = 0; i < p.items.size(); ++i) {
        out.append(p.items[i].tokens);
        if (i < p.separators.size()) out.push(p.separators[i]);
    }
}

ImplGenerics split_for_impl(const GenericsNode& generics) {
    ImplGenerics split;
    to_tokens(generics, split.impl_generics, ParamStyle::Impl);
    to_tokens(generics, split.type_generics, ParamStyle::Names);
    to_tokens(generics.where_clause, split.where_clause);
    return split;
}

}  // namespace quorbet::syntax
