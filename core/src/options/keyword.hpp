// Keyword helpers shared by the option records: storing a value once, `default`, the
// one `map`/`and_then` slot, and the errors of an item taken twice or unknown.
#pragma once


#include "from_meta.hpp"
#include "base/maybe.hpp"
#include "options/mod.hpp"
#include "model/field.hpp"
#include "util/path_to_string.hpp"

namespace quorbet::options::detail {

// "Duplicate field `key`" for an item whose slot is already set, at the whole item.
[[nodiscard]] Error duplicate(const syntax::MetaNode& meta);

// "Unknown field: `key`" for an item no keyword of its record matches, at the item.
[[nodiscard]] Error unknown(const syntax::MetaNode& meta);

// Converts the item's value into an empty slot. A slot already set is a duplicate,
// reported at the whole item; a failed conversion leaves the slot empty.
template <class T>
[[nodiscard]] Result<Unit> set_once(Maybe<T>& slot, const syntax::MetaNode& meta) {
    if (slot) return duplicate(meta);
    Result<T> value = from_meta::from_meta<T>(meta);
    if (!value.ok()) return std::move(value).take_error();
    slot = std::move(value).take_value();
    return Unit{};
}

// `default` into an empty slot: the bare word gives the type's `Default`,
// `default = "path"` calls that function. A duplicate as for `set_once`.
[[nodiscard]] Result<Unit> set_default(Maybe<model::DefaultExpression>& slot, const syntax::MetaNode& meta);

// `map = "f"` or `and_then = "f"` into the one slot both share: the same keyword
// again is a duplicate, the other one is mutually exclusive with it.
[[nodiscard]] Result<Unit> set_post_transform(Maybe<model::PostfixTransform>& slot,
                                              const syntax::MetaNode& meta);

// A bare word into a span slot: a second one is a duplicate, any value an error, as
// for `util::Flag`. The slot keeps the word's span for later checks.
[[nodiscard]] Result<Unit> set_flag_span(Maybe<syntax::SpanRange>& slot, const syntax::MetaNode& meta);

// "Options `a` and `b` are mutually exclusive", not yet spanned.
[[nodiscard]] Error mutually_exclusive(Str keyword, Str other);

// Whether the item is `map` or `and_then`.
[[nodiscard]] bool is_post_transform_keyword(const syntax::MetaNode& meta);

}  // namespace quorbet::options::detail
