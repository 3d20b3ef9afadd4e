// The pieces of the bound grammar that the type parser uses (ty_bounds.cpp), in the
// namespace of the type grammar's helpers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "syntax/cursor.hpp"
#include "syntax/ty.hpp"

namespace quorbet::syntax::ty_impl {

[[noreturn]] void fail_at(const Token& t, std::string message);
// Fails over the tokens from stream index `begin` to the last one taken.
[[noreturn]] void fail_range(const Cursor& c, std::size_t begin, std::string message);
[[nodiscard]] inline bool at_ident(const Cursor& c, std::string_view kw) { return c.peek_ident(kw); }

// The bound without its parentheses; `is_const` tells a `const`/`[const]` bound.
[[nodiscard]] TraitBound parse_trait_bound(Cursor& c, bool allow_const, bool& is_const);
[[nodiscard]] TypeParamBound parse_single_bound(Cursor& c, bool allow_const, bool allow_capture);
// After a `+`: whether another bound follows, or the `+` was trailing.
[[nodiscard]] bool continues_bound(const Cursor& c, bool allow_const);
[[nodiscard]] Punctuated<TypeParamBound> parse_multiple_bounds(Cursor& c, bool allow_plus, bool allow_const,
                                                               bool allow_capture);
[[nodiscard]] bool has_trait(const Punctuated<TypeParamBound>& bounds, bool verbatim_counts);
// Bounds of a trait object, `dyn` or not; at least one must be a trait.
[[nodiscard]] Punctuated<TypeParamBound> parse_object_bounds(Cursor& c, std::size_t begin, bool allow_plus);
// After the first bound of a bare trait object: `+ Bound` repeated.
void parse_more_bounds(Cursor& c, Punctuated<TypeParamBound>& bounds);

}  // namespace quorbet::syntax::ty_impl
