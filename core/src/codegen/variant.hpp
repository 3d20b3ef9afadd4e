// `Variant`: the generator's view of one enum variant, with the arm it adds to the
// string match (unit variants) and to the keyword match (variants with data).
#pragma once

#include "ast/data.hpp"
#include "codegen/field.hpp"
#include "base/string.hpp"
#include "base/vec.hpp"
#include "syntax/path.hpp"
#include "syntax/token.hpp"

namespace quorbet::codegen {

// Borrows from a variant's option record.
struct Variant {
    String name_in_attr;
    Vec<String> aliases;  // more names read as it
    const syntax::IdentNode* variant_ident = nullptr;
    const syntax::IdentNode* ty_ident = nullptr;  // the enum's identifier
    ast::Fields<Field> data;
    bool skip = false;
    bool allow_unknown_fields = false;

    [[nodiscard]] const String& as_name() const { return name_in_attr; }

    Variant() = default;
    // Moved, never copied or assigned: only the move and the destruction exist,
    // compiled once rather than in every source that moves or drops one.
    Variant(const Variant& other) = delete;
    Variant(Variant&& other) noexcept;
    Variant& operator=(const Variant& other) = delete;
    Variant& operator=(Variant&& other) = delete;
    ~Variant();
};

// `"fast" => ::quorbet::export::Ok ( Mode :: Fast ) ,`, inside `match lit { ... }`.
struct UnitMatchArm {
    const Variant& variant;
};
// The arm of the variant's keyword inside the list form's match, where `__nested` is
// the single nested meta item. A tuple variant with other than one field abandons.
struct DataMatchArm {
    const Variant& variant;
};

void to_tokens(const UnitMatchArm& piece, syntax::TokenStream& out);
void to_tokens(const DataMatchArm& piece, syntax::TokenStream& out);

}  // namespace quorbet::codegen
