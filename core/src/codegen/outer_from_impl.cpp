// The impl shell and the automatic bounds.
#include "codegen/outer_from_impl.hpp"

#include "base/invariant.hpp"
#include "codegen/tokens.hpp"
#include "codegen/trait_impl.hpp"
#include "syntax/cursor.hpp"
#include "syntax/node.hpp"
#include "syntax/quote.hpp"
#include "syntax/generics.hpp"
#include "syntax/ty.hpp"

namespace quorbet::codegen {
namespace {

using syntax::Token;
using syntax::TokenStream;

// The given predicates after the input's own, in a where clause created when absent.
void add_predicates(syntax::GenericsNode& generics, const Vec<syntax::WherePredicateNode>& predicates) {
    // Without this return, an empty list would still create a `where` keyword with nothing after
    // it.
    if (predicates.empty()) return;
    if (!generics.where_clause.written())
        generics.where_clause.where_token = Token::ident("where", syntax::Span::call_site());
    syntax::Punctuated<syntax::WherePredicateNode>& list = generics.where_clause.predicates;
    const Token comma = Token::punct(',', syntax::Spacing::Alone, syntax::Span::call_site());
    for (const syntax::WherePredicateNode& predicate : predicates) {
        // The input's own list may or may not end in a comma: `where T : A` gets one before the
        // first added predicate, `where T : A ,` does not.
        if (!list.empty() && !list.trailing()) list.push_separator(comma);
        list.push(predicate);
    }
}

}  // namespace

syntax::PathNode fixed_path(Str rust) {
    const TokenStream tokens = syntax::quote({rust});
    syntax::Cursor cursor(tokens);
    try {
        syntax::PathNode path = syntax::parse_path(cursor);
        // Text that parses only in part, such as a path followed by `;`, leaves the `try` block
        // here and meets the same failure as text that does not parse at all.
        if (cursor.at_end()) return path;
    } catch (const syntax::ParseFailure&) {
    }
    // The engine's own text: a path that does not parse whole is the engine's fault.
    invariant_failed(("bad fixed path `" + String(rust) + "`").c_str());
}

void add_impl_bounds(const syntax::PathNode& bound, syntax::GenericsNode& generics, const usage::IdentSet& applies_to) {
    for (syntax::GenericParam& param : generics.params.items) {
        if (param.is_type() && applies_to.count(param.ident) != 0) syntax::add_trait_bound(param, bound);
    }
}

void open_impl(Str trait, Str bound, const model::Container& item, TokenStream& out) {
    // A copy, since the item is only borrowed: the added bounds belong to this one impl.
    syntax::GenericsNode generics = item.generics;
    // A `bound` option that is present but empty still counts: no predicate is added, and no type
    // parameter gets the automatic bound.
    if (item.bound) {
        add_predicates(generics, *item.bound);
    } else if (!generics.params.empty()) {
        // Only an item with parameters pays for parsing `bound` and searching its fields for used
        // types.
        add_impl_bounds(fixed_path(bound), generics, used_type_params(item));
    }
    open_impl_block(trait, item.ident, generics, out);
}

void open_impl_block(Str trait, const syntax::IdentNode& ident, const syntax::GenericsNode& generics,
                     TokenStream& out) {
    // The split is made after the bounds are in place, so `impl < T : Bound >` carries them while
    // the type is named as plain `Ident < T >`.
    const syntax::ImplGenerics split = syntax::split_for_impl(generics);
    out << "impl" << split.impl_generics << trait << "for" << ident.token << split.type_generics << split.where_clause
        << "{";
}

}  // namespace quorbet::codegen
