// A textual dump of a parsed derive input, for the differential test that holds the
// engine's parser against syn's on the same tokens.
#pragma once

#include "base/string.hpp"
#include "syntax/data.hpp"
#include "syntax/token.hpp"

namespace quorbet::syntax {

// Token texts separated by single spaces, whatever their spacing: groups as their
// delimiters around their contents (`( a , b )`), an invisible group as U+27E6 and
// U+27E7 around its contents, raw identifiers with `r#`. A lifetime is `' a`. A
// negative literal token (`-1` as one token, as syn makes inside the compiler) is
// `- 1`, the same as the two tokens that proc_macro2 makes of it outside.
[[nodiscard]] String render_tokens(const TokenStream& tokens);

// One line per fact, `KEY` or `KEY VALUE` (VALUE as `render_tokens` writes it),
// nested facts indented by two spaces per level:
//
//   attr                      each outer attribute of the item, in source order
//     path a :: b
//     args ( c )              what follows the path: a group, `= value`, or nothing
//   vis pub ( crate )         empty for the inherited visibility
//   ident Name
//   impl_generics < 'a , T : Clone >   the three parts of the generics split for
//   type_generics < 'a , T >           an impl, each empty when there is nothing
//   where_clause where T : Copy        to write
//   struct named|unnamed|unit | enum | union named
//     field NAME                NAME is the identifier, or the index of a tuple field
//       attr ...                the field's attributes, as above one level deeper
//       vis ...
//       ty Vec < T >
//       default 3               only when a default value is written
//     variant Name
//       attr ...
//       fields named|unnamed|unit
//         field ...             as above, one level deeper
//       discriminant 1 + 2      only when one is written
//
// A visibility that came as a `$v:vis` fragment is shown without its invisible
// group, as are an attribute's path and arguments that came as a `$m:meta`
// fragment: syn sees through those groups and prints what is inside. So it does
// for a literal that is an attribute's whole value (`#[doc = ⟦"x"⟧]` shows `= "x"`).
[[nodiscard]] String dump_input(const InputNode& input);

}  // namespace quorbet::syntax
