// `alias = "..."` on a field or variant: more keys that read as its own, checked
// against each other and against the keys of its siblings.
#pragma once

#include "base/maybe.hpp"
#include "options/mod.hpp"
#include "base/string.hpp"
#include "syntax/meta.hpp"
#include "syntax/token.hpp"
#include "base/vec.hpp"

namespace quorbet::options {

// One alias and the meta item that gave it, where its errors are reported.
struct Alias {
    String name;
    syntax::SpanRange span;
};

// Appends the string of `alias = "x"`; an empty one, or one given twice, is an error
// at the item.
[[nodiscard]] Result<Unit> add_alias(Vec<Alias>& aliases, const syntax::MetaNode& meta);

// "Alias `x` is already a key or an alias", at the alias.
[[nodiscard]] Error alias_taken(const Alias& alias);

// Checks a member about to join `earlier` (the fields of one struct or variant, or
// the variants of one enum): an alias may repeat neither its own key nor a sibling's
// key or alias, and the member's key no sibling's alias. Errors at the alias.
template <class Record>
[[nodiscard]] Result<Unit> check_keys(const Vec<Record>& earlier, const Record& added) {
    Vec<Error> errors;
    const auto key = [](const Record& r) -> Str { return r.attr_name ? Str(*r.attr_name) : Str(); };
    for (const Alias& alias : added.aliases) {
        bool taken = alias.name == key(added);
        for (const Record& other : earlier) {
            taken = taken || alias.name == key(other);
            for (const Alias& theirs : other.aliases) taken = taken || alias.name == theirs.name;
        }
        if (taken) errors.push_back(alias_taken(alias));
    }
    for (const Record& other : earlier) {
        for (const Alias& theirs : other.aliases) {
            if (theirs.name == key(added)) errors.push_back(alias_taken(theirs));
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
template <class Record>
[[nodiscard]] Maybe<String> raw_spelling(const Vec<Record>& siblings, const Record& record) {
    if (!record.raw_keyword || !record.attr_name) return nothing;
    String spelling = String("r#") + *record.attr_name;
    for (const Record& other : siblings) {
        if (other.attr_name && *other.attr_name == spelling) return nothing;
        for (const Alias& alias : other.aliases) {
            if (alias.name == spelling) return nothing;
        }
    }
    return spelling;
}

}  // namespace quorbet::options
