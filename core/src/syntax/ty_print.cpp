// Printing of types and bounds back to their tokens, and the spans of types.
#include "syntax/ty.hpp"

#include <algorithm>

#include "maybe.hpp"

// ---- printing ----
namespace quorbet::syntax {
namespace ty_print_impl {
namespace {

// Appends the tokens of types and bounds to a caller's TokenStream, and finds a type's first and
// last span without printing it. A type is dispatched by visit to TypePrinter, FirstSpan or
// LastSpan, each of which has an overload for every form, so a new form has to be added to all
// three. Tokens stored in the node are pushed as they are, which keeps their spans, and some
// punctuation the node lacks is made up. FirstSpan has to follow the order in which the printer
// writes, or errors would point at the wrong token.
template <class T, class Sep>
void punctuated_to_tokens(const Punctuated<T, Sep>& p, TokenStream& out) {
    for (std::size_t i = 0; i < p.items.size(); ++i) {
        to_tokens(p.items[i], out);
        // Two items with one separator print as `A , B`; a second separator is a trailing one and
        // is printed too. A missing separator is not made up here.
        if (i < p.separators.size()) out.push(p.separators[i]);
    }
}

void opt(const Maybe<Token>& t, TokenStream& out) {
    if (t) out.push(*t);
}

// `position` counts the leading path segments that belong inside `<...>`. For `<T as a::B>::C` the
// segments are a, B, C and the position is 2: `< T as` is written first, then `a ::`, `B`, `>`,
// and last `:: C`.
void print_qpath(const TypePath& t, TokenStream& out) {
    if (!t.qself) {
        to_tokens(t.path, out);
        return;
    }
    const QSelf& q = *t.qself;
    out.push(q.lt);
    to_tokens(*q.ty, out);
    const auto& segs = t.path.segments;
    // Capped at the number of segments, because a larger position would never match in the loop
    // below and the `>` would be lost.
    const std::size_t pos = std::min(q.position, segs.size());
    if (pos > 0) {
        if (q.as_token) out.push(*q.as_token);
        else out.push_ident("as", Span::call_site());
    } else {
        // With position 0 there is no trait, as in `<T>::C`, so the `>` closes right after the
        // type and before the leading `::`.
        out.push(q.gt);
    }
    if (t.path.leading_colon) detail::push_pair(out, *t.path.leading_colon);
    for (std::size_t i = 0; i < segs.items.size(); ++i) {
        detail::segment_to_tokens(segs.items[i], out);
        // The `>` goes between the last trait segment and its separator, so that the `::` lands
        // outside the brackets.
        if (i + 1 == pos) out.push(q.gt);
        if (i < segs.separators.size()) detail::push_pair(out, segs.separators[i]);
    }
}

void print_fn_arg(const BareFnArg& a, TokenStream& out) {
    out.append(a.attrs);
    // An unnamed argument has neither name nor colon and prints as its attributes and type.
    if (a.name) to_tokens(*a.name, out);
    opt(a.colon, out);
    to_tokens(*a.ty, out);
}

// The optional parts before `fn` are written in the order Rust requires: binder, `unsafe`,
// `extern`, ABI. FirstSpan tests them in the same order.
void print_bare_fn(const TypeBareFn& f, TokenStream& out) {
    if (f.lifetimes) to_tokens(*f.lifetimes, out);
    opt(f.unsafety, out);
    opt(f.extern_token, out);
    opt(f.abi, out);
    out.push(f.fn_token);
    out.push(f.paren);
    for (std::size_t i = 0; i < f.inputs.items.size(); ++i) {
        print_fn_arg(f.inputs.items[i], out);
        if (i < f.inputs.separators.size()) out.push(f.inputs.separators[i]);
    }
    if (f.variadic) {
        const BareFnVariadic& v = *f.variadic;
        // The variadic is stored apart from the inputs, so the comma between them may be missing.
        // `fn(u8, ...)` with no trailing separator in its inputs gets one made with the span of
        // the first dot; with no inputs none is needed.
        if (!f.inputs.empty() && !f.inputs.trailing()) out.push_punct(',', Spacing::Alone, v.dots[0].span);
        out.append(v.attrs);
        if (v.name) to_tokens(*v.name, out);
        opt(v.colon, out);
        for (const Token& d : v.dots) out.push(d);
        opt(v.comma, out);
    }
    detail::push_close(out, f.paren);
    to_tokens(f.output, out);
}

// Holds only a reference to the output, so it is cheap to make for each nested type. Child types
// go back through to_tokens, which makes a new printer, and their boxes are dereferenced untested,
// so they must not be empty.
struct TypePrinter {
    TokenStream& out;

    void operator()(const TypePath& t) const { print_qpath(t, out); }
    void operator()(const TypeReference& t) const {
        out.push(t.and_token);
        if (t.lifetime) to_tokens(*t.lifetime, out);
        opt(t.mutability, out);
        to_tokens(*t.elem, out);
    }
    void operator()(const TypePtr& t) const {
        out.push(t.star);
        out.push(t.const_or_mut);
        to_tokens(*t.elem, out);
    }
    void operator()(const TypeSlice& t) const { group(t.bracket, *t.elem); }
    // Written out instead of using group(), since the `;` and the length stand inside the same
    // brackets as the element.
    void operator()(const TypeArray& t) const {
        out.push(t.bracket);
        to_tokens(*t.elem, out);
        out.push(t.semi);
        to_tokens(t.len, out);
        detail::push_close(out, t.bracket);
    }
    void operator()(const TypeTuple& t) const {
        out.push(t.paren);
        punctuated_to_tokens(t.elems, out);
        // One element needs its comma to stay a tuple.
        if (t.elems.size() == 1 && !t.elems.trailing()) out.push_punct(',', Spacing::Alone, Span::call_site());
        detail::push_close(out, t.paren);
    }
    void operator()(const TypeParen& t) const { group(t.paren, *t.elem); }
    void operator()(const TypeGroup& t) const { group(t.group, *t.elem); }
    void operator()(const Box<TypeBareFn>& t) const { print_bare_fn(*t, out); }
    void operator()(const TypeImplTrait& t) const {
        out.push(t.impl_token);
        to_tokens(t.bounds, out);
    }
    void operator()(const TypeTraitObject& t) const {
        // A bare trait object has no `dyn` and prints as its bounds alone; none is added.
        opt(t.dyn_token, out);
        to_tokens(t.bounds, out);
    }
    void operator()(const TypeNever& t) const { out.push(t.bang); }
    void operator()(const TypeInfer& t) const { out.push(t.underscore); }
    void operator()(const TypeMacro& t) const {
        to_tokens(t.path, out);
        out.push(t.bang);
        // The stored tokens include the delimiters, so nothing is opened or closed here.
        out.append(t.group);
    }
    void operator()(const TypeVerbatim& t) const { out.append(t.tokens); }

    // Shared by the forms that are one type between delimiters. The same Open token is used for
    // both ends, as push_close makes the Close from it.
    void group(const Token& open, const TypeNode& elem) const {
        out.push(open);
        to_tokens(elem, out);
        detail::push_close(out, open);
    }
};

}  // namespace
}  // namespace ty_print_impl

void to_tokens(const TypeNode& node, TokenStream& out) { visit(ty_print_impl::TypePrinter{out}, node.value); }

void to_tokens(const TypeParamBound& node, TokenStream& out) {
    using namespace ty_print_impl;
    if (const auto* lt = get_if<LifetimeNode>(&node.value)) {
        to_tokens(*lt, out);
    } else if (const auto* v = get_if<TokenStream>(&node.value)) {
        // A `use<...>` capture or a `const` bound was kept as tokens by the parser and is copied
        // out unchanged.
        out.append(*v);
    } else {
        const TraitBound& b = get<TraitBound>(node.value);
        // The parenthesis encloses the binder and the `?` as well as the path, so it is opened
        // before them and closed last.
        opt(b.paren, out);
        if (b.lifetimes) to_tokens(*b.lifetimes, out);
        opt(b.maybe, out);
        to_tokens(b.path, out);
        if (b.paren) detail::push_close(out, *b.paren);
    }
}

// The template that does the work is local to this source, so other sources print a bound list
// through this overload.
void to_tokens(const Punctuated<TypeParamBound>& bounds, TokenStream& out) {
    using namespace ty_print_impl;
    punctuated_to_tokens(bounds, out);
}

void to_tokens(const BoundLifetimes& node, TokenStream& out) {
    using namespace ty_print_impl;
    out.push(node.for_token);
    out.push(node.lt);
    punctuated_to_tokens(node.lifetimes, out);
    out.push(node.gt);
}

// The colon goes with the bounds: `'a:` without bounds prints as `'a`.
void to_tokens(const LifetimeParam& node, TokenStream& out) {
    using namespace ty_print_impl;
    out.append(node.attrs);
    to_tokens(node.lifetime, out);
    if (node.bounds.empty()) return;
    // Bounds without a stored colon can occur in a node built by hand; the colon is made up, as
    // `'a 'b` would not parse.
    if (node.colon) out.push(*node.colon);
    else out.push_punct(':', Spacing::Alone, Span::call_site());
    punctuated_to_tokens(node.bounds, out);
}

// ---- spans ----
namespace ty_print_impl {
namespace {

Span first_span(const TypeNode& t);
// Declared ahead because LastSpan calls it for element types, while its definition in turn visits
// with LastSpan.
Span last_span(const TypeNode& t);

// The optional parts are tested in the order they are printed, so the first one present is the
// first token. An empty token list has no position and gives a default Span.
Span first_span(const TypeParamBound& b) {
    if (const auto* lt = get_if<LifetimeNode>(&b.value)) return lt->apostrophe.span;
    if (const auto* v = get_if<TokenStream>(&b.value)) return v->empty() ? Span{} : (*v)[0].span;
    const TraitBound& tb = get<TraitBound>(b.value);
    if (tb.paren) return tb.paren->span;
    if (tb.lifetimes) return tb.lifetimes->for_token.span;
    if (tb.maybe) return tb.maybe->span;
    return tb.path.span_range().first;
}

Span last_span(const TypeParamBound& b) {
    // A lifetime is an apostrophe and an identifier with separate spans: first_span uses the
    // former, this the latter.
    if (const auto* lt = get_if<LifetimeNode>(&b.value)) return lt->ident.token.span;
    if (const auto* v = get_if<TokenStream>(&b.value)) return v->empty() ? Span{} : (*v)[v->size() - 1].span;
    const TraitBound& tb = get<TraitBound>(b.value);
    // For `(Trait)` the first and the last span are both that of the parenthesis.
    return tb.paren ? tb.paren->span : tb.path.span_range().last;
}

Span last_span(const Punctuated<TypeParamBound>& bounds) {
    // Tested first because a trailing `+` comes after the last item: `A + B +` ends at the second
    // `+`.
    if (bounds.trailing()) return bounds.separators.back().span;
    return bounds.empty() ? Span{} : last_span(bounds.items.back());
}

struct FirstSpan {
    // With a qualified self the type starts at the `<`, ahead of the first path segment.
    Span operator()(const TypePath& t) const { return t.qself ? t.qself->lt.span : t.path.span_range().first; }
    Span operator()(const TypeReference& t) const { return t.and_token.span; }
    Span operator()(const TypePtr& t) const { return t.star.span; }
    Span operator()(const TypeSlice& t) const { return t.bracket.span; }
    Span operator()(const TypeArray& t) const { return t.bracket.span; }
    Span operator()(const TypeTuple& t) const { return t.paren.span; }
    Span operator()(const TypeParen& t) const { return t.paren.span; }
    Span operator()(const TypeGroup& t) const { return t.group.span; }
    Span operator()(const Box<TypeBareFn>& t) const {
        if (t->lifetimes) return t->lifetimes->for_token.span;
        if (t->unsafety) return t->unsafety->span;
        return t->extern_token ? t->extern_token->span : t->fn_token.span;
    }
    Span operator()(const TypeImplTrait& t) const { return t.impl_token.span; }
    Span operator()(const TypeTraitObject& t) const {
        if (t.dyn_token) return t.dyn_token->span;
        // Without `dyn` the type starts with its first bound, which may itself start with a
        // parenthesis, binder or `?`.
        return t.bounds.empty() ? Span{} : first_span(t.bounds.items[0]);
    }
    Span operator()(const TypeNever& t) const { return t.bang.span; }
    Span operator()(const TypeInfer& t) const { return t.underscore.span; }
    Span operator()(const TypeMacro& t) const { return t.path.span_range().first; }
    Span operator()(const TypeVerbatim& t) const { return t.tokens.empty() ? Span{} : t.tokens[0].span; }
};

// A group's Close carries the span of its Open, so a type that ends in a group ends
// at the group's Open token.
struct LastSpan {
    Span operator()(const TypePath& t) const { return t.path.span_range().last; }
    // Prefix forms end where their element ends, so the call recurses: `&'a mut [u8]` ends at the
    // `[` of the slice.
    Span operator()(const TypeReference& t) const { return last_span(*t.elem); }
    Span operator()(const TypePtr& t) const { return last_span(*t.elem); }
    Span operator()(const TypeSlice& t) const { return t.bracket.span; }
    Span operator()(const TypeArray& t) const { return t.bracket.span; }
    Span operator()(const TypeTuple& t) const { return t.paren.span; }
    Span operator()(const TypeParen& t) const { return t.paren.span; }
    Span operator()(const TypeGroup& t) const { return t.group.span; }
    Span operator()(const Box<TypeBareFn>& t) const {
        // `fn(u8) -> bool` ends at `bool`; `fn(u8)` has no return type and ends at its
        // parenthesis.
        return t->output.ty ? last_span(*t->output.ty) : t->paren.span;
    }
    Span operator()(const TypeImplTrait& t) const { return last_span(t.bounds); }
    Span operator()(const TypeTraitObject& t) const { return last_span(t.bounds); }
    Span operator()(const TypeNever& t) const { return t.bang.span; }
    Span operator()(const TypeInfer& t) const { return t.underscore.span; }
    // The first token of the group is its opening delimiter, which by the rule above stands for
    // the end; a macro with no group ends at the `!`.
    Span operator()(const TypeMacro& t) const { return t.group.empty() ? t.bang.span : t.group[0].span; }
    Span operator()(const TypeVerbatim& t) const {
        return t.tokens.empty() ? Span{} : t.tokens[t.tokens.size() - 1].span;
    }
};

Span first_span(const TypeNode& t) { return visit(FirstSpan{}, t.value); }
Span last_span(const TypeNode& t) { return visit(LastSpan{}, t.value); }

}  // namespace
}  // namespace ty_print_impl

// Worked out anew on each call by walking down the first and last children; nothing is cached, so
// a changed node gives its new range.
SpanRange TypeNode::span_range() const {
    return SpanRange{ty_print_impl::first_span(*this), ty_print_impl::last_span(*this)};
}

}  // namespace quorbet::syntax
