// Rename rules: the case conversions `rename_all` selects, applied to field names
// (written in snake case) and to variant names (written in PascalCase).
#pragma once

#include "base/str.hpp"
#include "base/string.hpp"
#include "error/result.hpp"
#include "syntax/meta.hpp"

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

// `rename_all = "kebab-case"` and the other rule names, matched exactly, into
// `rule`, which a failure leaves as it was. The value is read as a string is, with
// its errors; another name is an unknown value at the literal.
[[nodiscard]] error::Result<error::Unit> set_rename_rule(RenameRule& rule, const syntax::MetaNode& meta);

namespace detail {

// Unicode's Uppercase property, for any code point.
[[nodiscard]] bool is_uppercase(char32_t cp);

}  // namespace detail

}  // namespace quorbet::options
