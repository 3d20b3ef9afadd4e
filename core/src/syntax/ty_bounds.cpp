// Parsing of bounds (`Trait`, `?Sized`, `'a`, `use<...>`, `for<...>`) as syn reads them,
// for the type parser and for generics.
#include "syntax/ty_bounds.hpp"

#include <string>
#include <utility>

namespace quorbet::syntax {
namespace ty_impl {

using detail::fail_expected;
using detail::is_plain_ident;
using detail::peek_op;
using detail::take;

// Reads bounds from a shared Cursor: each parser takes the tokens it recognises and throws
// ParseFailure on a mismatch. The list parsers hand each item to parse_single_bound, which picks
// the form by the next token: lifetime, `use<...>`, invisible group, or trait bound with or
// without parentheses. What the context permits travels down as the allow flags. A `const` or
// `use<...>` bound ends up as plain tokens instead of a TraitBound, so has_trait has to be told
// whether such tokens count.
[[noreturn]] void fail_at(const Token& t, std::string message) {
    throw ParseFailure(ParseError{std::move(message), SpanRange::of(t.span)});
}

[[noreturn]] void fail_range(const Cursor& c, std::size_t begin, std::string message) {
    const TokenStream& s = c.stream();
    // With nothing taken since `begin`, the token before the cursor lies outside the range, so the
    // range shrinks to the token at `begin`. With begin 4 and pos 7 it covers tokens 4 to 6.
    const Span last = c.pos() > begin ? s[c.pos() - 1].span : s[begin].span;
    throw ParseFailure(ParseError{std::move(message), SpanRange{s[begin].span, last}});
}

// `use<'a, T, Self>`, kept as tokens in the order syn prints it: lifetimes first, with
// a made `,` where a moved lifetime leaves none before the first identifier.
TokenStream parse_precise_capture(Cursor& c) {
    TokenStream lifetimes;
    TokenStream idents;
    TokenStream out;
    out.push(take(c));
    if (!c.check_punct('<')) c.fail();
    out.push(take(c));
    // Starts true so that a list without lifetimes gets no made comma; after that it tells whether
    // the last lifetime read had its own comma.
    bool lifetime_comma = true;
    while (!c.peek_punct('>')) {
        const bool lifetime = peek_lifetime(c);
        TokenStream& into = lifetime ? lifetimes : idents;
        if (lifetime) {
            to_tokens(parse_lifetime(c), into);
        } else if (!c.at_end() && (is_plain_ident(c.peek()) || c.peek().is_ident("Self"))) {
            // `Self` is tested by name beside is_plain_ident, so it is accepted here whatever that
            // test says of it.
            into.push(take(c));
        } else {
            // End of input lands here too, so an unclosed `use<'a,` fails instead of looping.
            fail_expected(c, "lifetime, identifier, or `>`");
        }
        if (lifetime) lifetime_comma = false;
        if (c.peek_punct('>')) break;
        if (!c.check_punct(',')) {
            (void)c.check_punct('>');
            c.fail();
        }
        into.push(take(c));
        if (lifetime) lifetime_comma = true;
    }
    out.append(std::move(lifetimes));
    // `use<T, 'a>` collects `'a` and `T ,` with no comma after the lifetime, so one is made and
    // the result reads `use<'a, T,>`.
    if (!lifetime_comma && !idents.empty()) out.push_punct(',', Spacing::Alone, Span::call_site());
    out.append(std::move(idents));
    // Both ways out of the loop leave the cursor on `>`, so this takes the closing token.
    out.push(take(c));
    return out;
}

// The bound without its parentheses; `is_const` tells a `const`/`[const]` bound.
TraitBound parse_trait_bound(Cursor& c, bool allow_const, bool& is_const) {
    TraitBound b;
    if (at_ident(c, "for")) b.lifetimes = Box<BoundLifetimes>(parse_bound_lifetimes(c));
    if (detail::peek_group(c, Delimiter::Bracket)) {
        // Reading goes through `inner` while `c` stays on the bracket, so a refusal below is
        // reported at the bracket. The content is checked first: `[foo]` fails as a wrong word,
        // not as a forbidden `[const]`.
        Cursor inner = c.enter();
        if (!inner.eat_ident("const")) inner.fail();
        detail::expect_end(inner);
        if (!allow_const) c.fail_here("`[const]` is not allowed here");
        c.bump();
        is_const = true;
    } else if (at_ident(c, "const")) {
        if (!allow_const) c.fail_here("`const` is not allowed here");
        c.bump();
        // The TraitBound has no record of the `const`; this flag is its only trace, and it is set
        // here but never cleared, so the caller must start it at false.
        is_const = true;
    }
    if (c.peek_punct('?')) {
        b.maybe = take(c);
        // A binder is read on either side of the `?`, but not twice. Both orders then fail below
        // at the `?` token, once the path has been read.
        if (!b.lifetimes && at_ident(c, "for")) b.lifetimes = Box<BoundLifetimes>(parse_bound_lifetimes(c));
    }
    b.path = parse_path(c);
    if (b.lifetimes && b.maybe)
        fail_at(*b.maybe, "`for<...>` binder not allowed with `?` trait polarity modifier");
    return b;
}

// A `$bound:path` or `$bound:ty` fragment: the bound inside the group, which syn
// reads through.
TypeParamBound parse_grouped_bound(Cursor& c, bool allow_const, bool allow_capture) {
    // Groups can nest, and this function and parse_single_bound call each other for each level, so
    // the guard must live until the return.
    Cursor::DepthGuard guard(c);
    Cursor inner = c.enter();
    TypeParamBound b = parse_single_bound(inner, allow_const, allow_capture);
    detail::expect_end(inner);
    c.bump();
    return b;
}

// `(Trait)`
TraitBound parse_paren_bound(Cursor& c, bool allow_const, bool& is_const) {
    // Only one pair of parentheses is read through: the content goes to parse_trait_bound, which
    // knows neither a further parenthesis nor a lifetime.
    Cursor inner = c.enter();
    TraitBound b = parse_trait_bound(inner, allow_const, is_const);
    detail::expect_end(inner);
    b.paren = take(c);
    return b;
}

TypeParamBound parse_single_bound(Cursor& c, bool allow_const, bool allow_capture) {
    if (peek_lifetime(c)) return TypeParamBound{parse_lifetime(c)};
    // Taken before anything is consumed, since both the `use` error and the copy of a `const`
    // bound must start at the first token.
    const std::size_t begin = c.pos();
    if (at_ident(c, "use")) {
        // The capture is read in full before it is refused, so that the error covers all of
        // `use<...>` and a malformed one reports its own mistake first.
        TokenStream capture = parse_precise_capture(c);
        if (!allow_capture)
            fail_range(c, begin, "`use<...>` precise capturing syntax is not allowed here");
        return TypeParamBound{std::move(capture)};
    }
    if (detail::peek_group(c, Delimiter::None)) return parse_grouped_bound(c, allow_const, allow_capture);
    bool is_const = false;
    TypeParamBound b{detail::peek_group(c, Delimiter::Parenthesis) ? parse_paren_bound(c, allow_const, is_const)
                                                                  : parse_trait_bound(c, allow_const, is_const)};
    // The parsed bound served as a check and is dropped for its tokens. For `const Trait` at
    // tokens 5 and 6, begin is 5 and pos is 7, one past the last. For `(const Trait)` the copy
    // starts at the parenthesis.
    if (is_const) return TypeParamBound{detail::copy_trees(c.stream(), begin, c.pos())};
    return b;
}

// After a `+`: whether another bound follows, or the `+` was trailing.
bool continues_bound(const Cursor& c, bool allow_const) {
    if (c.at_end()) return false;
    const Token& t = c.peek();
    // The identifier test also covers `for`, `const` and `use`; whether those are allowed is left
    // to parse_single_bound.
    return t.kind == TokenKind::Ident || peek_op(c, "::") || t.is_punct('?') || peek_lifetime(c) ||
           t.is_open(Delimiter::Parenthesis) || t.is_open(Delimiter::None) ||
           (allow_const && t.is_open(Delimiter::Bracket));
}

Punctuated<TypeParamBound> parse_multiple_bounds(Cursor& c, bool allow_plus, bool allow_const,
                                                 bool allow_capture) {
    Punctuated<TypeParamBound> bounds;
    for (;;) {
        bounds.push(parse_single_bound(c, allow_const, allow_capture));
        // Without allow_plus exactly one bound is read and a following `+` stays for the caller. A
        // trailing `+` is kept as a separator, so `A + B +` gives two items and two separators.
        if (!(allow_plus && c.peek_punct('+'))) break;
        bounds.push_separator(take(c));
        if (!continues_bound(c, allow_const)) break;
    }
    return bounds;
}

bool is_trait_bound(const TypeParamBound& b, bool verbatim_counts) {
    if (holds_alternative<TraitBound>(b.value)) return true;
    const auto* v = get_if<TokenStream>(&b.value);
    // Of the bounds kept as tokens, a `use<...>` capture names no trait, while a `const` bound
    // does.
    return verbatim_counts && v != nullptr && !v->empty() && !(*v)[0].is_ident("use");
}

bool has_trait(const Punctuated<TypeParamBound>& bounds, bool verbatim_counts) {
    for (const TypeParamBound& b : bounds.items)
        if (is_trait_bound(b, verbatim_counts)) return true;
    return false;
}

// Bounds of a trait object, `dyn` or not; at least one must be a trait.
Punctuated<TypeParamBound> parse_object_bounds(Cursor& c, std::size_t begin, bool allow_plus) {
    Punctuated<TypeParamBound> bounds = parse_multiple_bounds(c, allow_plus, false, false);
    // `const` bounds were refused above, so bounds kept as tokens need not count. A list of
    // lifetimes alone, such as `'a + 'b`, fails over everything from `begin`.
    if (!has_trait(bounds, false))
        fail_range(c, begin, "at least one trait is required for an object type");
    return bounds;
}

// After the first bound of a bare trait object: `+ Bound` repeated, each `+` followed
// by a bound (the form after a parenthesised first bound).
void parse_more_bounds(Cursor& c, Punctuated<TypeParamBound>& bounds) {
    while (c.peek_punct('+')) {
        bounds.push_separator(take(c));
        bounds.push(parse_single_bound(c, false, false));
    }
}

}  // namespace ty_impl

Punctuated<TypeParamBound> parse_bounds(Cursor& c) {
    using namespace ty_impl;
    Punctuated<TypeParamBound> bounds;
    for (;;) {
        // Tested before each bound, so both an empty list and a trailing `+` are accepted. A
        // single `:` ends the list, but `::` must not, since it can open a path such as
        // `::std::fmt::Debug`.
        if (c.at_end() || c.peek_punct(',') || c.peek_punct('>') || c.peek_punct('=') ||
            c.peek_punct(';') || c.peek().is_open(Delimiter::Brace) ||
            (c.peek_punct(':') && !peek_op(c, "::")))
            break;
        bounds.push(parse_single_bound(c, true, false));
        if (!c.peek_punct('+')) break;
        bounds.push_separator(take(c));
    }
    return bounds;
}

LifetimeParam parse_lifetime_param(Cursor& c) {
    using namespace ty_impl;
    LifetimeParam p;
    p.lifetime = parse_lifetime(c);
    if (!c.peek_punct(':')) return p;
    p.colon = take(c);
    // `'a:` with no bounds is accepted and keeps its colon in the node.
    while (!c.at_end() && !c.peek_punct(',') && !c.peek_punct('>')) {
        p.bounds.push(parse_lifetime(c));
        if (!c.peek_punct('+')) break;
        p.bounds.push_separator(take(c));
    }
    return p;
}

BoundLifetimes parse_bound_lifetimes(Cursor& c) {
    using namespace ty_impl;
    BoundLifetimes b;
    if (!c.check_ident("for")) c.fail();
    b.for_token = take(c);
    if (!c.check_punct('<')) c.fail();
    b.lt = take(c);
    while (!c.peek_punct('>')) {
        // Attributes stand before the lifetime, but the node is made by parse_lifetime_param, so
        // they are held here and moved in afterwards.
        TokenStream attrs = detail::parse_outer_attrs(c);
        LifetimeParam p = parse_lifetime_param(c);
        p.attrs = std::move(attrs);
        b.lifetimes.push(std::move(p));
        // Reached without a comma after the last parameter; with one, the loop condition ends the
        // list. `for<>` gives an empty list.
        if (c.peek_punct('>')) break;
        if (!c.check_punct(',')) {
            (void)c.check_punct('>');
            c.fail();
        }
        b.lifetimes.push_separator(take(c));
    }
    b.gt = take(c);
    return b;
}

}  // namespace quorbet::syntax
