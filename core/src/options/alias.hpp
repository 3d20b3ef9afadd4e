// `alias = "..."` on a field or variant: more keys that read as its own, checked
// against each other and against the keys of its siblings.
#pragma once

#include "base/maybe.hpp"
#include "base/string.hpp"
#include "base/vec.hpp"
#include "model/field.hpp"
#include "options/mod.hpp"
#include "syntax/meta.hpp"

namespace quorbet::options {

// Appends the string of `alias = "x"`; an empty one, or one given twice, is an error
// at the item.
[[nodiscard]] Result<Unit> add_alias(Vec<model::Alias>& aliases, const syntax::MetaNode& meta);

// "Alias `x` is already a key or an alias", at the alias.
[[nodiscard]] Error alias_taken(const model::Alias& alias);

// A member's key, empty while it has none.
[[nodiscard]] Str key_of(const Maybe<String>& attr_name);

// Checks a member about to join `earlier` (the fields of one struct or variant, or
// the variants of one enum): an alias may repeat neither its own key nor a sibling's
// key or alias, and the member's key no sibling's alias. Errors at the alias.
template <class Member>
[[nodiscard]] Result<Unit> check_keys(const Vec<Member>& earlier, const Member& added) {
    Vec<Error> errors;
    for (const model::Alias& alias : added.aliases) {
        bool taken = alias.name == key_of(added.attr_name);
        for (const Member& other : earlier) {
            taken = taken || alias.name == key_of(other.attr_name);
            for (const model::Alias& theirs : other.aliases) taken = taken || alias.name == theirs.name;
        }
        if (taken) errors.push_back(alias_taken(alias));
    }
    for (const Member& other : earlier) {
        for (const model::Alias& theirs : other.aliases) {
            if (theirs.name == key_of(added.attr_name)) errors.push_back(alias_taken(theirs));
        }
    }
    if (errors.empty()) return Unit{};
    if (errors.size() == 1) return std::move(errors.front());
    return Error::multiple(std::move(errors));
}

// The keyword as a raw identifier spells it, `r#` and the keyword (`r#type` for a
// field `r#type`), read beside the keyword but never suggested: nothing when the
// keyword came from `rename`, or when the member's or a sibling's key or alias already
// reads that text, which keeps the generated match free of unreachable arms.
template <class Member>
[[nodiscard]] Maybe<String> raw_spelling(const Vec<Member>& siblings, const Member& member) {
    if (!member.raw_keyword || !member.attr_name) return nothing;
    String spelling = String("r#") + *member.attr_name;
    for (const Member& other : siblings) {
        if (other.attr_name && *other.attr_name == spelling) return nothing;
        for (const model::Alias& alias : other.aliases) {
            if (alias.name == spelling) return nothing;
        }
    }
    return spelling;
}

// Once every sibling is read: each member's raw spelling joins its aliases, last,
// each found among the written keys only.
template <class Member>
void add_raw_spellings(Vec<Member>& members) {
    Vec<Maybe<String>> spellings;
    spellings.reserve(members.size());
    for (const Member& member : members) spellings.push_back(raw_spelling(members, member));
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (spellings[i]) members[i].aliases.push_back(model::Alias{std::move(*spellings[i]), members[i].ident.span_range()});
    }
}

}  // namespace quorbet::options
