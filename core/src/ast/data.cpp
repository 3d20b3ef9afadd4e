// The body model's conversions from the syntax model.
#include "ast/data.hpp"

namespace quorbet::ast {

Style style_of(const syntax::FieldsNode& fields) {
    if (fields.is_named()) return Style::Struct;
    if (fields.is_unnamed()) return Style::Tuple;
    // Whatever is neither named nor unnamed counts as a unit body.
    return Style::Unit;
}

}  // namespace quorbet::ast
