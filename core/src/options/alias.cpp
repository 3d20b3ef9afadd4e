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

Result<Unit> check_keys(const model::KeysList& earlier, const model::Keys& added) {
    Vec<Error> errors;
    for (const model::Alias& alias : added.aliases) {
        bool taken = alias.name == key_of(added.attr_name);
        for (std::size_t i = 0; i < earlier.size; ++i) {
            const model::Keys& other = earlier[i];
            taken = taken || alias.name == key_of(other.attr_name);
            for (const model::Alias& theirs : other.aliases) taken = taken || alias.name == theirs.name;
        }
        if (taken) errors.push_back(alias_taken(alias));
    }
    for (std::size_t i = 0; i < earlier.size; ++i) {
        for (const model::Alias& theirs : earlier[i].aliases) {
            if (theirs.name == key_of(added.attr_name)) errors.push_back(alias_taken(theirs));
        }
    }
    if (errors.empty()) return Unit{};
    return Error::multiple(std::move(errors));
}

namespace {

// Whether `key` is the raw spelling of `keyword`: `r#` and the keyword.
bool is_raw_spelling(Str key, Str keyword) {
    return key.size() == keyword.size() + 2 && key.substr(0, 2) == "r#" && key.substr(2) == keyword;
}

// Whether the member's raw spelling joins its keys: its keyword came from a raw
// identifier, and no key or alias of the list reads that text.
bool takes_raw_spelling(const model::KeysList& siblings, const model::Keys& member) {
    if (!member.raw_keyword || !member.attr_name) return false;
    const Str keyword = *member.attr_name;
    for (std::size_t i = 0; i < siblings.size; ++i) {
        const model::Keys& other = siblings[i];
        if (other.attr_name && is_raw_spelling(*other.attr_name, keyword)) return false;
        for (const model::Alias& alias : other.aliases) {
            if (is_raw_spelling(alias.name, keyword)) return false;
        }
    }
    return true;
}

}  // namespace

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
