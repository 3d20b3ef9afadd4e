// Parsing of generics and where clauses; generics_print.cpp prints them.
#include "syntax/generics.hpp"

#include <utility>

#include "base/maybe.hpp"
#include "base/string.hpp"
#include "syntax/attr.hpp"

namespace quorbet::syntax {
// Helpers sit in `generics_impl`: the build puts several sources in one translation unit,
// where anonymous namespaces of different files would merge.
namespace generics_impl {
namespace {

using detail::peek_op;
using detail::take;

// A lifetime with its bounds, a type parameter `T: Bound = Default`, or a const
// parameter `const N: usize = 1`, read into an empty `p`.
void parse_generic_param(Cursor& c, GenericParam& p) {
    p.attrs = detail::parse_outer_attrs(c);
    if (peek_lifetime(c)) {
        p.kind = GenericParam::Kind::Lifetime;
        parse_lifetime(c, p.lifetime);
        detail::parse_lifetime_bounds(c, p.bounds);
        return;
    }
    const bool is_type = !c.at_end() && (detail::is_plain_ident(c.peek()) || c.peek().is_ident("_"));
    if (!is_type && !c.peek_ident("const")) detail::fail_expected(c, "lifetime, identifier, or `const`");
    if (!is_type) {
        p.kind = GenericParam::Kind::Const;
        p.const_token = take(c);
        if (c.at_end() || !detail::is_plain_ident(c.peek())) {
            if (!c.at_end() && c.peek().kind == TokenKind::Ident)
                detail::fail_keyword(c, c.peek());
            if (!c.check_any_ident()) c.fail();
        }
    }
    p.ident.token = take(c);
    if (!is_type && !c.check_punct(':')) c.fail();
    if (c.peek_punct(':')) {
        p.colon = take(c);
        if (is_type) p.bounds = parse_bounds(c);
        else parse_type(c, p.ty);
    }
    if (c.peek_punct('=')) {
        p.eq = take(c);
        if (is_type) detail::write_type(c, p.default_value, nullptr, AllowPlus::Yes);
        else p.default_value = std::move(detail::parse_const_argument(c, true).tokens);
    }
}

// `where <...>` begins generics of the clause itself, which Rust reserves; it is told
// apart from a qualified path `where <T as Trait>::X: Y` the way syn does.
bool generics_after_where(const Cursor& c) {
    if (!c.peek_punct('<')) return false;
    const Token* second = detail::look(c, 1);
    if (second == nullptr) return false;
    if (second->is_punct('>') || second->is_punct('#') || second->is_ident("const")) return true;
    const bool name = detail::is_lifetime_at(c, detail::skip(c, c.pos(), 1)) || detail::is_plain_ident(*second);
    if (!name) return false;
    const Token* third = detail::look(c, 2);
    if (third == nullptr) return false;
    return third->is_punct('>') || third->is_punct(',') || third->is_punct('=') ||
           (third->is_punct(':') && !detail::peek_op_nth(c, 2, "::"));
}

bool ends_where_clause(const Cursor& c) {
    return c.at_end() || c.peek().is_open(Delimiter::Brace) || c.peek_punct(',') || c.peek_punct(';') ||
           (c.peek_punct(':') && !peek_op(c, "::")) || c.peek_punct('=');
}

// The `for<...>` and the bounded type of a predicate. A bounded type that came as a
// fragment starting with `for` (`$t:ty` holding `for<'a> fn(&'a u8)`) is read through
// its groups: syn takes the `for<...>` from inside the group for the predicate and the
// rest for the type, and the group is gone.
void for_and_type(Cursor& c, TokenStream& out) {
    const TokenStream& s = c.stream();
    std::size_t i = c.pos();
    while (i < c.end() && s[i].is_open(Delimiter::None) && s[i].match > 1) ++i;
    if (i > c.pos() && s[i].is_ident("for")) {
        Cursor::DepthGuard guard(c);
        Cursor inner = c.enter();
        for_and_type(inner, out);
        detail::expect_end(inner);
        c.bump();
        return;
    }
    if (c.peek_ident("for")) detail::parse_bound_lifetimes(c, out);
    detail::write_type(c, out, nullptr, AllowPlus::Yes);
}

}  // namespace
}  // namespace generics_impl

void parse_generics(Cursor& c, GenericsNode& g) {
    using namespace generics_impl;
    if (!c.peek_punct('<')) return;
    g.lt = take(c);
    while (!c.peek_punct('>')) {
        parse_generic_param(c, g.params.items.emplace_back());
        if (c.peek_punct('>')) break;
        if (!c.check_punct(',')) {
            (void)c.check_punct('>');
            c.fail();
        }
        g.params.push_separator(take(c));
    }
    g.gt = take(c);
}

void parse_where_clause(Cursor& c, WhereClauseNode& w) {
    using namespace generics_impl;
    if (!c.peek_ident("where")) return;
    w.where_token = take(c);
    if (generics_after_where(c))
        c.fail_here("generic parameters on `where` clauses are reserved for future use");
    while (!ends_where_clause(c)) {
        // Appended as a moved value, as generated bounds are: one append for the list.
        // Then the predicate's attributes and tokens are read into it.
        w.predicates.push(WherePredicateNode{});
        TokenStream& p = w.predicates.items.back().tokens;
        p = detail::parse_outer_attrs(c);
        if (peek_lifetime(c) && detail::is_punct_at(c, 1, ':')) {
            // `'a: 'b + 'c`
            write_lifetime(c, p);
            p.push(take(c));
            while (!ends_where_clause(c)) {
                write_lifetime(c, p);
                if (!c.peek_punct('+')) break;
                p.push(take(c));
            }
        } else {
            // `T: Bound`, `for<'a> F: Fn(&'a u8)`
            for_and_type(c, p);
            if (!c.check_punct(':')) c.fail();
            p.push(take(c));
            p.append(parse_bounds(c));
        }
        if (!c.peek_punct(',')) break;
        w.predicates.push_separator(take(c));
    }
}

}  // namespace quorbet::syntax
