// Reading `supports(...)`.
#include "options/shape.hpp"

#include "options/mod.hpp"

namespace quorbet::options {

using error::Error;

error::Result<error::Unit> set_word(model::DataShape& shape, Str word) {
    Str rest = word;
    const Str prefix = shape.prefix;
    while (!prefix.empty() && rest.substr(0, prefix.size()) == prefix) rest.remove_prefix(prefix.size());
    if (rest == "newtype") {
        shape.newtype = true;
    } else if (rest == "named") {
        shape.named = true;
    } else if (rest == "tuple") {
        shape.tuple = true;
    } else if (rest == "unit") {
        shape.unit = true;
    } else if (rest == "any") {
        shape.any = true;
    } else {
        return Error::unknown_value(word);
    }
    return error::Unit{};
}

}  // namespace quorbet::options

namespace quorbet::from_meta {

template struct FromMetaDefaults<model::Shape>;
template struct FromMetaDefaults<model::DataShape>;

namespace {

// The first segment's identifier of a bare-path item, else nullptr.
const syntax::IdentNode* word_of(const syntax::NestedNode& item) {
    const syntax::MetaNode* meta = item.meta();
    if (meta == nullptr || meta->as_path() == nullptr) return nullptr;
    return &meta->path().segments.items.front().ident;
}

}  // namespace

Result<model::Shape> FromMeta<model::Shape>::from_list(const Vec<syntax::NestedNode>& items) {
    model::Shape shape;
    for (const syntax::NestedNode& item : items) {
        const syntax::IdentNode* word = word_of(item);
        if (word == nullptr) return Error::unsupported_format("non-word").with_span(item);
        const Str text = word->text();
        if (text == "any") {
            shape.any = true;
            continue;
        }
        model::DataShape* values = text.substr(0, 5) == "enum_"     ? &shape.enum_values
                                   : text.substr(0, 7) == "struct_" ? &shape.struct_values
                                                                    : nullptr;
        if (values == nullptr) return Error::unknown_value(text).with_span(*word);
        error::Result<error::Unit> set = options::set_word(*values, text);
        if (!set.ok()) return std::move(set).take_error().with_span(*word);
    }
    return shape;
}

Result<model::DataShape> FromMeta<model::DataShape>::from_list(const Vec<syntax::NestedNode>& items) {
    model::DataShape shape;
    options::Failures failures;
    for (const syntax::NestedNode& item : items) {
        const syntax::IdentNode* word = word_of(item);
        if (word == nullptr) {
            failures.push(Error::unsupported_format("non-word").with_span(item));
            continue;
        }
        // Spanned at the word: the span the conversion adds afterwards would land on
        // the combined error, which places its members at the call site.
        error::Result<error::Unit> set = options::set_word(shape, word->text());
        if (!set.ok()) failures.push(std::move(set).take_error().with_span(*word));
    }
    Result<error::Unit> gathered = std::move(failures).finish();
    if (!gathered.ok()) return std::move(gathered).take_error();
    return shape;
}

}  // namespace quorbet::from_meta
