// Reading `supports(...)` and emitting the shape checks.
#include "options/shape.hpp"

#include "error/accumulator.hpp"
#include "syntax/quote.hpp"

namespace quorbet::options {

using error::Error;
using syntax::quote;
using syntax::TokenStream;

error::Result<error::Unit> DataShape::set_word(Str word) {
    Str rest = word;
    while (!prefix.empty() && rest.substr(0, prefix.size()) == prefix) rest.remove_prefix(prefix.size());
    if (rest == "newtype") {
        newtype = true;
    } else if (rest == "named") {
        named = true;
    } else if (rest == "tuple") {
        tuple = true;
    } else if (rest == "unit") {
        unit = true;
    } else if (rest == "any") {
        any = true;
    } else {
        return Error::unknown_value(word);
    }
    return error::Unit{};
}

namespace {

TokenStream ok_unit() { return quote({"::quorbet::export::Ok ( ( ) )"}); }

TokenStream unsupported(Str name) {
    syntax::Quote q;
    q.add("::quorbet::export::Err ( ::quorbet::Error::unsupported_shape (").string(name).add(") )");
    return std::move(q).finish();
}

TokenStream match_arm(Str name, bool supported) {
    return supported ? ok_unit() : unsupported(name);
}

TokenStream check(const DataShape& shape) {
    if (shape.any) return ok_unit();
    if (shape.supports_none()) {
        Str kind = shape.prefix;
        while (!kind.empty() && kind.back() == '_') kind.remove_suffix(1);
        return unsupported(kind);
    }
    return quote({"match * __fields {",
                  "::quorbet::syntax::FieldsNode::Unit =>", match_arm("unit", shape.unit), ",",
                  "::quorbet::syntax::FieldsNode::Unnamed ( ref __unnamed ) if __unnamed . unnamed . len ( ) == 1 =>",
                  match_arm("newtype", shape.newtype), ",",
                  "::quorbet::syntax::FieldsNode::Unnamed ( _ ) =>", match_arm("tuple", shape.tuple), ",",
                  "::quorbet::syntax::FieldsNode::Named ( _ ) =>", match_arm("named", shape.named), ",", "}"});
}

}  // namespace

void to_tokens(const DataShape& shape, TokenStream& out) {
    if (shape.embedded) {
        out.append(check(shape));
        return;
    }
    out.append(quote({"fn __validate_data ( __fields : & ::quorbet::syntax::FieldsNode ) -> ::quorbet::Result < ( ) > {",
                      check(shape), "}"}));
}

void to_tokens(const Shape& shape, TokenStream& out) {
    // A union reaches the check before the body is converted; it is reported as a
    // shape like the others rather than stopping the user's macro.
    const TokenStream body =
        shape.any ? ok_unit()
                  : quote({"match * __body {", "::quorbet::syntax::DataNode::Enum ( ref __enum ) => {",
                           "fn __validate_variant ( __fields : & ::quorbet::syntax::FieldsNode ) -> ::quorbet::Result < ( ) > {",
                           check(shape.enum_values), "}",
                           "for __variant in & __enum . variants { __validate_variant ( & __variant . fields ) ? ; }",
                           "::quorbet::export::Ok ( ( ) ) }",
                           "::quorbet::syntax::DataNode::Struct ( ref __struct ) => {",
                           "let __fields = & __struct . fields ;", check(shape.struct_values), "}",
                           "::quorbet::syntax::DataNode::Union ( _ ) =>", unsupported("union"), ",", "}"});
    out.append(quote({"# [ allow ( unused_variables ) ]",
                      "fn __validate_body ( __body : & ::quorbet::syntax::DataNode ) -> ::quorbet::Result < ( ) > {",
                      body, "}"}));
}

}  // namespace quorbet::options

namespace quorbet::from_meta {

template struct FromMetaDefaults<options::Shape>;
template struct FromMetaDefaults<options::DataShape>;

namespace {

// The first segment's identifier of a bare-path item, else nullptr.
const syntax::IdentNode* word_of(const syntax::NestedNode& item) {
    const syntax::MetaNode* meta = item.meta();
    if (meta == nullptr || meta->as_path() == nullptr) return nullptr;
    return &meta->path().segments.items.front().ident;
}

}  // namespace

Result<options::Shape> FromMeta<options::Shape>::from_list(const Vec<syntax::NestedNode>& items) {
    options::Shape shape;
    for (const syntax::NestedNode& item : items) {
        const syntax::IdentNode* word = word_of(item);
        if (word == nullptr) return Error::unsupported_format("non-word").with_span(item);
        const Str text = word->text();
        error::Result<error::Unit> set = error::Unit{};
        if (text == "any") {
            shape.any = true;
        } else if (text.substr(0, 5) == "enum_") {
            set = shape.enum_values.set_word(text);
        } else if (text.substr(0, 7) == "struct_") {
            set = shape.struct_values.set_word(text);
        } else {
            set = Error::unknown_value(text);
        }
        if (!set.ok()) return std::move(set).take_error().with_span(*word);
    }
    return shape;
}

Result<options::DataShape> FromMeta<options::DataShape>::from_list(const Vec<syntax::NestedNode>& items) {
    return error::accumulate([&](error::Accumulator& errors) {
        options::DataShape shape;
        for (const syntax::NestedNode& item : items) {
            const syntax::IdentNode* word = word_of(item);
            if (word == nullptr) {
                errors.push(Error::unsupported_format("non-word").with_span(item));
                continue;
            }
            // Spanned at the word: the span the conversion adds afterwards would land on
            // the combined error, which places its members at the call site.
            error::Result<error::Unit> set = shape.set_word(word->text());
            if (!set.ok()) errors.push(std::move(set).take_error().with_span(*word));
        }
        return shape;
    });
}

}  // namespace quorbet::from_meta
