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
    // An item with arguments or a value, such as `named = "x"`, is no bare path, so the callers
    // report it as a non-word.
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

namespace {

// The flags one word sets: in a whole input's shapes, by the word's prefix; in a field
// list's, directly.
Result<Unit> set_shape_word(model::Shape* input, model::DataShape* fields, Str text) {
    if (input == nullptr) return set_word(*fields, text);
    if (text == "any") {
        input->any = true;
        return Unit{};
    }
    if (text.substr(0, 5) == "enum_") return set_word(input->enum_values, text);
    if (text.substr(0, 7) == "struct_") return set_word(input->struct_values, text);
    return Error::unknown_value(text);
}

// The words of `supports(...)` into `input` or `fields`, each error at its word or
// non-word item. A whole input's first failure ends the reading; a field list's are
// all gathered, and the item's span lands on the combined error, which places its
// members at the call site.
Result<Unit> read_shape(const syntax::MetaNode& meta, model::Shape* input, model::DataShape* fields) {
    const syntax::MetaList* list = meta.as_list();
    if (list == nullptr) return not_a_list(meta);
    Failures failures;
    for (const syntax::NestedNode& item : list->nested.items) {
        const syntax::IdentNode* word = word_of(item);
        Result<Unit> set = word != nullptr ? set_shape_word(input, fields, word->text())
                                           : Result<Unit>(Error::unsupported_format("non-word"));
        if (set.ok()) continue;
        failures.push(std::move(set).take_error().with_span(word != nullptr ? word->span_range() : item.span_range()));
        if (input != nullptr) break;
    }
    Result<Unit> gathered = std::move(failures).finish();
    if (!gathered.ok()) return std::move(gathered).take_error().with_span(meta);
    return Unit{};
}

}  // namespace

Result<Unit> set_input_shape(Maybe<model::Shape>& slot, const syntax::MetaNode& meta) {
    model::Shape shape;
    Result<Unit> read = read_shape(meta, &shape, nullptr);
    if (read.ok()) slot.emplace(shape);
    return read;
}

Result<Unit> set_fields_shape(Maybe<model::DataShape>& slot, const syntax::MetaNode& meta) {
    model::DataShape shape;
    Result<Unit> read = read_shape(meta, nullptr, &shape);
    if (read.ok()) slot.emplace(shape);
    return read;
}

}  // namespace quorbet::options
