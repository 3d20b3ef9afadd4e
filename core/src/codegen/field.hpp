// The four pieces of code a field gives a generated parser: the local's declaration,
// the match arm of its keyword, the missing-field check and the initializer.
#pragma once

#include "base/str.hpp"
#include "model/field.hpp"
#include "syntax/token.hpp"

namespace quorbet::codegen {

// `let mut a : ( bool , ::quorbet::export::Option < T > ) = ( false , None ) ;`
struct Declaration {
    const model::Field& field;
    bool is_mutable;
};
// `"a" => { ... }`: converts the keyword's item into the local; nothing when skipped.
struct MatchArm {
    const model::Field& field;
};
// `"default" => { ... }` in the attribute walk: converts the whole attribute `__attr`
// into the local of a field that reads one; nothing when skipped. With `keep_first` it
// also keeps the attribute in `__first`.
struct AttributeArm {
    const model::Field& field;
    bool keep_first;
};
// `a : a . 1 . expect ( ... )` or the default when absent.
struct Initializer {
    const model::Field& field;
};
// `if ! a . 0 { __errors . push ( ::quorbet::Error::missing_field ( "a" ) ) ; }`; a node
// reader adds `&& ! __broken` to the condition when `guarded`. The error is spanned
// with the Rust text `at`, as `. with_span ( __nested )`, then, unless `at_node` is
// empty, with `. with_span ( & «at_node» )`.
struct CheckMissing {
    const model::Field& field;
    bool guarded;
    Str at;
    Str at_node;
};

// For a flattened field, the items its type knows: `if «has_key» { __field_a . push ( ... ) ; }`.
struct FlattenRoute {
    const model::Field& field;
};

[[nodiscard]] inline Declaration as_declaration(const model::Field& f) { return {f, !f.is_skipped()}; }

void to_tokens(const Declaration& piece, syntax::TokenStream& out);
void to_tokens(const MatchArm& piece, syntax::TokenStream& out);
void to_tokens(const AttributeArm& piece, syntax::TokenStream& out);
void to_tokens(const Initializer& piece, syntax::TokenStream& out);
void to_tokens(const CheckMissing& piece, syntax::TokenStream& out);
void to_tokens(const FlattenRoute& piece, syntax::TokenStream& out);

// `< «ty» as ::quorbet::util::Flatten > :: «call»` for a flattened field, the trait
// placed at the type, where rustc reports a type that is not a derived struct.
// Appended in place.
void flatten_call(const model::Field& f, Str call, syntax::TokenStream& out);

}  // namespace quorbet::codegen
