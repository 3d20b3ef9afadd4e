// The `map`/`and_then` slot shared by item and field records.
#include "options/keyword.hpp"

#include "base/string.hpp"
#include "util/flag.hpp"

namespace quorbet::options::detail {

bool is_post_transform_keyword(const syntax::MetaNode& meta) {
    return is_keyword(meta, "map") || is_keyword(meta, "and_then");
}

Error duplicate(const syntax::MetaNode& meta) { return util::duplicate_field_path(meta.path()).with_span(meta); }

Error unknown(const syntax::MetaNode& meta) { return util::unknown_field_path(meta.path()).with_span(meta); }

Error mutually_exclusive(Str keyword, Str other) {
    String message("Options `");
    message += keyword;
    message += "` and `";
    message += other;
    message += "` are mutually exclusive";
    return Error::custom(message);
}

Result<Unit> set_flag_span(Maybe<syntax::SpanRange>& slot, const syntax::MetaNode& meta) {
    if (slot) return duplicate(meta);
    // Read as a `util::Flag` is, as the unit value of the bare word.
    Result<Unit> word = from_meta::from_meta<Unit>(meta);
    // Only an accepted bare word stores a span, so a refused `flatten = ...` leaves the slot empty
    // and later conflict checks do not count it as given.
    if (word.ok()) slot = syntax::SpanRange(meta.span_range());
    return word;
}

Result<Unit> set_default(Maybe<model::DefaultExpression>& slot, const syntax::MetaNode& meta) {
    if (slot) return duplicate(meta);
    // The bare word is the item whose whole form is a path; `default = "f"` goes on to the
    // conversion below.
    if (meta.as_path() != nullptr) {
        slot.emplace(model::DefaultExpression::trait());
        return Unit{};
    }
    // Any other form is read as the function's path is, with its errors.
    Result<syntax::PathNode> function = from_meta::from_meta<syntax::PathNode>(meta);
    // A value that does not convert returns before `emplace`, so the slot stays empty and a later
    // `default` on the same node is read, not called a duplicate.
    if (!function.ok()) return std::move(function).take_error();
    slot.emplace(model::DefaultExpression::explicit_path(std::move(function).take_value()));
    return Unit{};
}

Result<Unit> set_post_transform(Maybe<model::PostfixTransform>& slot,
                                const syntax::MetaNode& meta) {
    // Precondition: the item passed `is_post_transform_keyword`, whose match on a single
    // identifier is what makes this dereference valid.
    const syntax::IdentNode& keyword = *meta.path().get_ident();
    if (slot) {
        // The slot remembers which keyword filled it: `map` then `map` is a duplicate field, while
        // `map` then `and_then` gives the exclusion error, with the newer keyword `and_then` named
        // first.
        if (slot->transformer == keyword) {
            return Error::duplicate_field(keyword.text()).with_span(meta);
        }
        return mutually_exclusive(keyword.text(), slot->transformer.text()).with_span(meta);
    }
    Result<syntax::PathNode> function = from_meta::from_meta<syntax::PathNode>(meta);
    if (!function.ok()) return std::move(function).take_error();
    slot.emplace(keyword, std::move(function).take_value());
    return Unit{};
}

}  // namespace quorbet::options::detail
