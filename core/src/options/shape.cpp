// Reading `supports(...)`.
#include "options/shape.hpp"

#include "from_meta.hpp"
#include "options/mod.hpp"
#include "util/path_list.hpp"

namespace quorbet::options {
namespace {

// The refusal of an item that is not a list, as for `attributes(...)`, which is read
// from a list only.
Error not_a_list(const syntax::MetaNode& meta) {
    return from_meta::from_meta<util::PathList>(meta).take_error();
}

// The first segment's identifier of a bare-path item, else nullptr.
const syntax::IdentNode* word_of(const syntax::NestedNode& item) {
    const syntax::MetaNode* meta = item.meta();
    if (meta == nullptr || meta->as_path() == nullptr) return nullptr;
    return &meta->path().segments.items.front().ident;
}

}  // namespace

Result<Unit> set_word(model::DataShape& shape, Str word) {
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
    return Unit{};
}

Result<Unit> set_input_shape(Maybe<model::Shape>& slot, const syntax::MetaNode& meta) {
    const syntax::MetaList* list = meta.as_list();
    if (list == nullptr) return not_a_list(meta);
    model::Shape shape;
    for (const syntax::NestedNode& item : list->nested.items) {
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
        Result<Unit> set = set_word(*values, text);
        if (!set.ok()) return std::move(set).take_error().with_span(*word);
    }
    slot = shape;
    return Unit{};
}

Result<Unit> set_fields_shape(Maybe<model::DataShape>& slot, const syntax::MetaNode& meta) {
    const syntax::MetaList* list = meta.as_list();
    if (list == nullptr) return not_a_list(meta);
    model::DataShape shape;
    Failures failures;
    for (const syntax::NestedNode& item : list->nested.items) {
        const syntax::IdentNode* word = word_of(item);
        if (word == nullptr) {
            failures.push(Error::unsupported_format("non-word").with_span(item));
            continue;
        }
        // Spanned at the word: the item's span, added to the gathered errors, lands
        // on the combined error, which places its members at the call site.
        Result<Unit> set = set_word(shape, word->text());
        if (!set.ok()) failures.push(std::move(set).take_error().with_span(*word));
    }
    Result<Unit> gathered = std::move(failures).finish();
    if (!gathered.ok()) return std::move(gathered).take_error().with_span(meta);
    slot = shape;
    return Unit{};
}

}  // namespace quorbet::options
