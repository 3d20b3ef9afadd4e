// Reading an alias, the error of one that is already taken, and the checks of a list's keys.
#include "options/alias.hpp"

#include "from_meta.hpp"

namespace quorbet::options {

Str key_of(const Maybe<String>& attr_name) { return attr_name ? Str(*attr_name) : Str(); }

Error alias_taken(const model::Alias& alias) {
    String message("Alias `");
    message += alias.name;
    message += "` is already a key or an alias";
    return Error::custom(message).with_span(alias.span);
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

namespace {

// Whether `key` is `text`.
bool same(Str key, Str text) { return key == text; }

// Whether `key` is the raw spelling of `keyword`: `r#` and the keyword.
bool is_raw_spelling(Str key, Str keyword) {
    return key.size() == keyword.size() + 2 && key.substr(0, 2) == "r#" && key.substr(2) == keyword;
}

// Whether the member's key or one of its aliases passes `test` against `text`.
bool any_key(const model::Keys& member, Str text, bool (*test)(Str key, Str text)) {
    if (member.attr_name && test(*member.attr_name, text)) return true;
    for (const model::Alias& alias : member.aliases) {
        if (test(alias.name, text)) return true;
    }
    return false;
}

// Whether the member's raw spelling joins its keys: its keyword came from a raw
// identifier, and no key or alias of the list reads that text.
bool takes_raw_spelling(const model::KeysList& siblings, const model::Keys& member) {
    if (!member.raw_keyword || !member.attr_name) return false;
    for (std::size_t i = 0; i < siblings.size; ++i) {
        if (any_key(siblings[i], *member.attr_name, is_raw_spelling)) return false;
    }
    return true;
}

}  // namespace

Result<Unit> check_keys(const model::KeysList& earlier, const model::Keys& added) {
    Failures failures;
    const Str key = key_of(added.attr_name);
    for (const model::Alias& alias : added.aliases) {
        bool taken = alias.name == key;
        for (std::size_t i = 0; i < earlier.size && !taken; ++i) taken = any_key(earlier[i], alias.name, same);
        if (taken) failures.push(alias_taken(alias));
    }
    for (std::size_t i = 0; i < earlier.size; ++i) {
        const Vec<model::Alias>& theirs = earlier[i].aliases;
        for (std::size_t j = 0; j < theirs.size(); ++j) {
            if (theirs[j].name == key) failures.push(alias_taken(theirs[j]));
        }
    }
    return std::move(failures).finish();
}

void add_raw_spellings(const model::KeysList& members) {
    // Every member is looked at before a spelling is added, so that each is looked for
    // among the written keys only.
    Vec<std::size_t> taking;
    for (std::size_t i = 0; i < members.size; ++i) {
        if (takes_raw_spelling(members, members[i])) taking.push_back(i);
    }
    for (const std::size_t i : taking) {
        model::Keys& member = members[i];
        member.aliases.push_back(model::Alias{"r#" + *member.attr_name, member.ident.span_range()});
    }
}

}  // namespace quorbet::options
