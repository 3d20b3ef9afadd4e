// `Field`: the generator's view of one field, and the four pieces of code it gives
// a generated parser: the local's declaration, the match arm of its keyword, the
// missing-field check and the initializer.
#pragma once

#include "codegen/default_expr.hpp"
#include "codegen/postfix_transform.hpp"
#include "base/maybe.hpp"
#include "base/string.hpp"
#include "base/vec.hpp"
#include "syntax/path.hpp"
#include "syntax/token.hpp"
#include "syntax/ty.hpp"
#include "usage/type_params.hpp"

namespace quorbet::codegen {

// Borrows from a field's option record.
struct Field {
    String name_in_attr;                           // the keyword, after renaming
    Vec<String> aliases;                           // more keywords read as it
    const syntax::IdentNode* ident = nullptr;      // member and local name
    const syntax::TypeNode* ty = nullptr;
    Maybe<DefaultExpression> default_expression;
    const syntax::PathNode* with_path = nullptr;  // absent: `::quorbet::FromMeta::from_meta`
    Maybe<PostfixTransform> post_transform;
    bool skip = false;
    bool multiple = false;
    // Read from the keys of its own struct at this level: its local gathers their
    // items, converted once after the loop.
    bool flatten = false;
    // The node's attribute the field reads whole (`default` for `#[default(...)]`), by
    // its path's text; absent for a field read from the items of a list.
    Maybe<String> attribute;

    [[nodiscard]] const String& as_name() const { return name_in_attr; }
    // The name the field is reported by: its attribute's, else its keyword.
    [[nodiscard]] const String& key() const { return attribute ? *attribute : name_in_attr; }
    // Whether nothing gives the field a value when it is not read.
    [[nodiscard]] bool required() const { return !multiple && !default_expression; }

    Field() = default;
    // Moved, never copied or assigned: only the move and the destruction exist,
    // compiled once rather than in every source that moves or drops one.
    Field(const Field& other) = delete;
    Field(Field&& other) noexcept;
    Field& operator=(const Field& other) = delete;
    Field& operator=(Field&& other) = delete;
    ~Field();
};

// `let mut a : ( bool , ::quorbet::export::Option < T > ) = ( false , None ) ;`
struct Declaration {
    const Field& field;
    bool is_mutable;
};
// `"a" => { ... }`: converts the keyword's item into the local; nothing when skipped.
struct MatchArm {
    const Field& field;
};
// `"default" => { ... }` in the attribute walk: converts the whole attribute `__attr`
// into the local of a field that reads one; nothing when skipped. With `keep_first` it
// also keeps the attribute in `__first`.
struct AttributeArm {
    const Field& field;
    bool keep_first;
};
// `a : a . 1 . expect ( ... )` or the default when absent.
struct Initializer {
    const Field& field;
};
// `if ! a . 0 { __errors . push ( ::quorbet::Error::missing_field ( "a" ) ) ; }`; a node
// reader adds a `guard` to the condition and spans the error with `at`.
struct CheckMissing {
    const Field& field;
    syntax::TokenStream guard;  // `&& ! __broken`
    syntax::TokenStream at;     // `. with_span ( & __first )`
};

// For a flattened field, the items its type knows: `if «has_key» { __field_a . push ( ... ) ; }`.
struct FlattenRoute {
    const Field& field;
};

[[nodiscard]] inline Declaration as_declaration(const Field& f) { return {f, !f.skip}; }

void to_tokens(const Declaration& piece, syntax::TokenStream& out);
void to_tokens(const MatchArm& piece, syntax::TokenStream& out);
void to_tokens(const AttributeArm& piece, syntax::TokenStream& out);
void to_tokens(const Initializer& piece, syntax::TokenStream& out);
void to_tokens(const CheckMissing& piece, syntax::TokenStream& out);
void to_tokens(const FlattenRoute& piece, syntax::TokenStream& out);

// `< «ty» as ::quorbet::util::Flatten > :: «call»` for a flattened field, the trait
// placed at the type, where rustc reports a type that is not a derived struct.
[[nodiscard]] syntax::TokenStream flatten_call(const Field& f, Str call);

// The type parameters the field's type uses.
[[nodiscard]] usage::IdentRefSet uses_type_params(const Field& field, const usage::Options& options,
                                                  const usage::IdentSet& declared);
[[nodiscard]] usage::IdentRefSet uses_type_params(const Field* field, const usage::Options& options,
                                                  const usage::IdentSet& declared);

}  // namespace quorbet::codegen
