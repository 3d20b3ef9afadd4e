// The body model's conversions from the syntax model.
#include "ast/data.hpp"

#include "base/maybe.hpp"
#include "syntax/data.hpp"

namespace quorbet::ast {

Style style_of(const syntax::FieldsNode& fields) {
    if (fields.is_named()) return Style::Struct;
    if (fields.is_unnamed()) return Style::Tuple;
    return Style::Unit;
}

namespace detail {

Maybe<Style> empty_shape(const syntax::DataNode& body, bool& enum_body) {
    enum_body = body.as_enum() != nullptr;
    if (const syntax::DataStruct* s = body.as_struct()) return style_of(s->fields);
    if (enum_body) return Style::Unit;
    return nothing;
}

error::Error unions_unsupported() { return error::Error::custom("Unions are not supported"); }

}  // namespace detail
}  // namespace quorbet::ast
