// Reading an alias, and the error of one that is already taken.
#include "options/alias.hpp"

#include "from_meta.hpp"

namespace quorbet::options {

Str key_of(const Maybe<String>& attr_name) { return attr_name ? Str(*attr_name) : Str(); }

Error alias_taken(const model::Alias& alias) {
    return Error::custom(String("Alias `") + alias.name + "` is already a key or an alias").with_span(alias.span);
}

Result<Unit> add_alias(Vec<model::Alias>& aliases, const syntax::MetaNode& meta) {
    Result<String> name = from_meta::from_meta<String>(meta);
    if (!name.ok()) return std::move(name).take_error();
    model::Alias alias{std::move(name).take_value(), syntax::SpanRange(meta.span_range())};
    if (alias.name.empty()) return Error::custom("An alias cannot be empty").with_span(alias.span);
    for (const model::Alias& earlier : aliases) {
        if (earlier.name == alias.name) return alias_taken(alias);
    }
    aliases.push_back(std::move(alias));
    return Unit{};
}

}  // namespace quorbet::options
