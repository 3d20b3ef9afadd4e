// `supports(...)`: the body shapes a node-reading parser accepts, `Shape` for a whole
// input and `DataShape` for one field list, and the validation functions they emit.
#pragma once

#include "error/mod.hpp"
#include "error/result.hpp"
#include "from_meta.hpp"
#include "base/str.hpp"
#include "base/string.hpp"
#include "syntax/token.hpp"

namespace quorbet::options {

struct DataShape {
    String prefix;  // "enum_", "struct_" or empty
    bool newtype = false;
    bool named = false;
    bool tuple = false;  // a tuple list of zero or several fields
    bool unit = false;
    bool any = false;
    bool embedded = false;  // an expression inside `Shape`'s function, else a function of its own

    // The prefix given, no flag, embedded.
    [[nodiscard]] static DataShape with_prefix(String p) {
        DataShape shape;
        shape.prefix = std::move(p);
        shape.embedded = true;
        return shape;
    }

    [[nodiscard]] bool supports_none() const { return !(newtype || named || tuple || unit || any); }
    // One flag from a word, the prefix stripped repeatedly first.
    [[nodiscard]] error::Result<error::Unit> set_word(Str word);
};

struct Shape {
    DataShape enum_values = DataShape::with_prefix("enum_");
    DataShape struct_values = DataShape::with_prefix("struct_");
    bool any = false;
};

// `fn __validate_data ( __fields : & FieldsNode ) -> ...`, or the bare check when embedded.
void to_tokens(const DataShape& shape, syntax::TokenStream& out);
// `#[allow(unused_variables)] fn __validate_body ( __body : & DataNode ) -> ...`
void to_tokens(const Shape& shape, syntax::TokenStream& out);

}  // namespace quorbet::options

namespace quorbet::from_meta {

// Only the list form; the first failure ends the conversion.
template <>
struct FromMeta<options::Shape> : FromMetaDefaults<options::Shape> {
    [[nodiscard]] static Result<options::Shape> from_list(const Vec<syntax::NestedNode>& items);
};

// Only the list form; every failure is gathered.
template <>
struct FromMeta<options::DataShape> : FromMetaDefaults<options::DataShape> {
    [[nodiscard]] static Result<options::DataShape> from_list(const Vec<syntax::NestedNode>& items);
};

extern template struct FromMetaDefaults<options::Shape>;
extern template struct FromMetaDefaults<options::DataShape>;

}  // namespace quorbet::from_meta
