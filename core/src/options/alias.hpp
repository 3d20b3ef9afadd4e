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
[[nodiscard]] Result<Unit> check_keys(const model::KeysList& earlier, const model::Keys& added);

// Once every sibling is read: each member's raw spelling, `r#` and the keyword
// (`r#type` for a field `r#type`), joins its aliases, last, read beside the keyword
// but never suggested. None when the keyword came from `rename`, or when the member's
// or a sibling's key or alias already reads that text, which keeps the generated
// match free of unreachable arms; each is looked for among the written keys only.
void add_raw_spellings(const model::KeysList& members);

}  // namespace quorbet::options
