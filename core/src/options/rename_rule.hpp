// Rename rules: the case conversions `rename_all` selects, applied to field names
// (written in snake case) and to variant names (written in PascalCase).
#pragma once

#include "from_meta.hpp"
#include "base/str.hpp"
#include "base/string.hpp"

namespace quorbet::options {

// `None` has no name in `rename_all`: it is only a struct's starting rule.
enum class RenameRule {
    None,
    Lowercase,
    PascalCase,
    CamelCase,
    SnakeCase,
    ScreamingSnakeCase,
    KebabCase,
};

// The name under which a field is matched. The input is taken to be snake case;
// letters change by ASCII rules only.
[[nodiscard]] String apply_to_field(RenameRule rule, Str name);

// The name under which a variant is matched. The input is taken to be PascalCase;
// word breaks are found by the full Unicode upper-case property, letters change by
// ASCII rules only.
[[nodiscard]] String apply_to_variant(RenameRule rule, Str name);

namespace detail {

// Unicode's Uppercase property, for any code point.
[[nodiscard]] bool is_uppercase(char32_t cp);

}  // namespace detail

}  // namespace quorbet::options

namespace quorbet::from_meta {

// `rename_all = "kebab-case"` and the other rule names, matched exactly.
template <>
struct FromMeta<options::RenameRule> : FromMetaDefaults<options::RenameRule> {
    [[nodiscard]] static Result<options::RenameRule> from_string(Str text);
};

extern template struct FromMetaDefaults<options::RenameRule>;

}  // namespace quorbet::from_meta
