// Types and bounds kept as token runs: the tokens syn prints for them and the few
// facts the generators and the usage analysis read. Parsing walks the whole grammar
// (syn's, with its way of splitting ambiguous input), so the same inputs are accepted
// and refused, but builds no tree: it writes the tokens as it reads them.
#pragma once

#include <cstdint>

#include "base/vec.hpp"
#include "syntax/cursor.hpp"
#include "syntax/path.hpp"
#include "syntax/token.hpp"

namespace quorbet::syntax {

// A path start's index with this bit set lies inside the `Q` of `<Q as Trait>::Name`.
inline constexpr std::uint32_t kInQualifiedSelf = 0x80000000u;

struct TypeNode {
    // As syn prints the type: the input's tokens, without the invisible groups syn
    // reads through (`⟦Vec⟧<u8>`, a `$lt:lifetime` fragment) and with the lifetimes
    // of each `<...>` first. Never empty once parsed.
    TokenStream tokens;
    // Where the type's paths start: the index in `tokens` of each path's first
    // identifier (none for a path with a leading `::`), in source order, maybe with
    // kInQualifiedSelf. Paths that name nothing the type uses are left out: those in
    // expressions (an array length, a const argument), in macros, in syntax kept
    // verbatim (`dyn* T`, `const Trait`, `use<T>`) and an associated name (`Item` of
    // `Item = T`).
    Vec<std::uint32_t> path_starts;

    // The spans of the first and the last token.
    [[nodiscard]] SpanRange span_range() const { return run_span(tokens); }
};

// What a type may be followed by decides whether `+` continues it: in a field type
// `Box<dyn A + B>` does, after `&` or `*` it does not (`&dyn A + B` is an error).
enum class AllowPlus : bool { No, Yes };

namespace detail {
// Appends the tokens of the type at the cursor to `out`, noting where its paths start
// in `path_starts` (indices into `out`) unless that is null.
void write_type(Cursor& c, TokenStream& out, Vec<std::uint32_t>* path_starts, AllowPlus plus);
}  // namespace detail

// A type, as in a field, a generic argument or a where predicate, read into an empty
// node (filled in place: the fields holding types are built before they are read).
inline void parse_type(Cursor& c, TypeNode& into, AllowPlus plus = AllowPlus::Yes) {
    detail::write_type(c, into.tokens, &into.path_starts, plus);
}
[[nodiscard]] inline TypeNode parse_type(Cursor& c, AllowPlus plus = AllowPlus::Yes) {
    TypeNode node;
    parse_type(c, node, plus);
    return node;
}
// Moves past a type, keeping nothing (the type of a cast in an expression).
void skip_type(Cursor& c, AllowPlus plus);
// A path in type position: `<>` arguments, and `Fn()` arguments on a segment.
[[nodiscard]] PathNode parse_path(Cursor& c);
// A path of identifiers only (`a::b`, `::c`, `super::d`), as in attributes and
// `pub(in path)`; keywords other than `self`, `super`, `crate`, `Self` are refused.
[[nodiscard]] PathNode parse_mod_style_path(Cursor& c);
// A lifetime, or an invisible group holding exactly one (a `$lt:lifetime` fragment),
// which it reads through: the node keeps the lifetime's tokens only, as syn does.
// Read into an empty node.
void parse_lifetime(Cursor& c, LifetimeNode& into);
[[nodiscard]] inline LifetimeNode parse_lifetime(Cursor& c) {
    LifetimeNode node;
    parse_lifetime(c, node);
    return node;
}
// Appends the tokens of the lifetime at the cursor to `out`.
void write_lifetime(Cursor& c, TokenStream& out);
// Whether parse_lifetime would read one here.
[[nodiscard]] bool peek_lifetime(const Cursor& c);
// `A + 'b + ?Sized`, maybe empty, maybe with a trailing `+`: the bounds after the `:`
// of a type parameter or a where predicate, as syn prints them. Stops before `,`,
// `>`, `=`, `{`, `;`, `:`.
[[nodiscard]] TokenStream parse_bounds(Cursor& c);

// Printers push the stored tokens, so spans stay and copies of input stay copies.
void to_tokens(const IdentNode& node, TokenStream& out);
void to_tokens(const LifetimeNode& node, TokenStream& out);
void to_tokens(const PathNode& node, TokenStream& out);
void to_tokens(const PathSegment& node, TokenStream& out);
void to_tokens(const TypeNode& node, TokenStream& out);

namespace detail {

// Whether `t` is a plain (not raw) identifier among `words`, a list ended by an
// empty view.
[[nodiscard]] bool ident_in(const Token& t, const Str* words);

// `for<'a, 'b: 'a>` as syn prints it; the cursor must be at `for`.
void parse_bound_lifetimes(Cursor& c, TokenStream& out);
// The `: 'b + 'c` after a lifetime parameter's name, as syn prints it: a `:` without
// bounds is dropped. Stops before `,` and `>`.
void parse_lifetime_bounds(Cursor& c, TokenStream& out);

}  // namespace detail
}  // namespace quorbet::syntax
