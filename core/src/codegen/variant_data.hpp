// `FieldsGen`: the declarations, loop, missing checks and initializers of one field
// list, for a struct body or a struct-like variant.
#pragma once

#include "ast/data.hpp"
#include "codegen/field.hpp"
#include "model/field.hpp"
#include "syntax/token.hpp"

namespace quorbet::codegen {

class FieldsGen {
public:
    FieldsGen(const ast::Fields<model::Field>& fields, bool allow_unknown_fields)
        : fields_(fields), allow_unknown_fields_(allow_unknown_fields) {}

    // `for __item in __items { ... }`: each keyword to its field's arm, the rest to
    // the unknown-field error unless unknown fields are allowed; a literal or an
    // expression item is an error at the item, whatever the unknown-field setting.
    void core_loop(syntax::TokenStream& out) const;  // appended in place
    // Every field's initializer, separated by `,`, no trailing comma.
    void initializers(syntax::TokenStream& out) const;  // appended in place

private:
    const ast::Fields<model::Field>& fields_;
    bool allow_unknown_fields_;
};

// The keys of a field list's own fields, skipped ones included, flattened ones and
// those that read a whole attribute left out: the alternatives of an unknown key.
[[nodiscard]] Vec<String> own_keys(const ast::Fields<model::Field>& fields);

// The declarations and the missing checks of a field list. Forced immutable, only the
// fields that read a whole attribute are mutable; each missing-field error is given
// the Rust text `at`, `. with_span ( __nested )`, when not empty. Both are appended to
// `out` in place.
void all_declarations(const ast::Fields<model::Field>& fields, bool force_immutable, syntax::TokenStream& out);
void all_missing_checks(const ast::Fields<model::Field>& fields, Str at, syntax::TokenStream& out);

}  // namespace quorbet::codegen
