// The `map`/`and_then` slot shared by item and field records.
#include "options/keyword.hpp"

#include "string.hpp"

namespace quorbet::options::detail {

bool is_post_transform_keyword(const syntax::MetaNode& meta) {
    return is_keyword(meta, "map") || is_keyword(meta, "and_then");
}

Result<Unit> set_post_transform(Maybe<PostfixTransform>& slot,
                                const syntax::MetaNode& meta) {
    const syntax::IdentNode& keyword = *meta.path().get_ident();
    if (slot) {
        if (slot->transformer == keyword) {
            return Error::duplicate_field(keyword.text()).with_span(meta);
        }
        const String message = "Options `" + String(keyword.text()) + "` and `" +
                                    String(slot->transformer.text()) + "` are mutually exclusive";
        return Error::custom(message).with_span(meta);
    }
    Result<syntax::PathNode> function = from_meta::from_meta<syntax::PathNode>(meta);
    if (!function.ok()) return std::move(function).take_error();
    slot.emplace(keyword, std::move(function).take_value());
    return Unit{};
}

}  // namespace quorbet::options::detail
