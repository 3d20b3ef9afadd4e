// Parsing the item of a derive input (debug_items.cpp prints it): its head (attributes,
// visibility, name, generics), the struct, enum or union body, and the where clause
// where each kind puts it.
#include "syntax/derive_input.hpp"

#include <utility>

#include "base/maybe.hpp"
#include "base/string.hpp"
#include "syntax/lexer.hpp"
#include "syntax/node.hpp"

namespace quorbet::syntax {

void parse_input(Cursor& c, InputNode& node) {
    parse_outer_attrs(c, node.attrs);
    parse_visibility(c, node.vis);
    detail::skip_empty_groups(c);
    const bool is_struct = c.check_ident("struct");
    const bool is_enum = !is_struct && c.check_ident("enum");
    if (!is_struct && !is_enum && !c.check_ident("union")) c.fail();
    node.data.kind = is_struct ? DataNode::Kind::Struct : is_enum ? DataNode::Kind::Enum : DataNode::Kind::Union;
    node.data.keyword_token = c.peek();
    c.bump();
    parse_ident(c, node.ident);
    parse_generics(c, node.generics);
    // The body, and the where clause where each kind puts it: `where ... (fields)` is
    // not a tuple struct, a tuple struct's where clause follows its fields.
    DataNode& data = node.data;
    const bool where_first = c.check_ident("where");
    if (where_first) parse_where_clause(c, node.generics.where_clause);
    if (data.kind == DataNode::Kind::Union) {
        parse_fields(c, FieldsNode::Kind::Named, data.fields);
        return;
    }
    if (data.kind == DataNode::Kind::Enum) {
        if (!c.check_group(Delimiter::Brace)) c.fail();
        data.brace = c.peek();
        Cursor inside = c.enter();
        c.bump();
        parse_variants(inside, data.variants);
        return;
    }
    if (!where_first && c.check_group(Delimiter::Parenthesis)) {
        parse_fields(c, FieldsNode::Kind::Unnamed, data.fields);
        if (c.check_ident("where")) parse_where_clause(c, node.generics.where_clause);
        if (!c.check_punct(';')) c.fail();
    } else if (c.check_group(Delimiter::Brace)) {
        parse_fields(c, FieldsNode::Kind::Named, data.fields);
        return;
    } else if (!c.check_punct(';')) {
        c.fail();
    }
    data.semi = c.peek();
    c.bump();
}

ParseInputResult parse_derive_input(const TokenStream& tokens) {
    ParseInputResult result;
    const std::size_t deep = tokens.first_open_deeper_than(kMaxNesting);
    if (deep < tokens.size()) {
        static_assert(kMaxNesting == 256, "the message names the limit");
        result.errors.push_back(ParseError{"quorbet: groups nested more than 256 levels deep are not supported",
                                           SpanRange::of(tokens[deep].span)});
        return result;
    }
    // Editors hand derives half-typed code with its unmatched delimiters as punct
    // tokens (rustc refuses such code before any derive runs): each is a syntax error
    // at itself, in the words the lexer uses for source text.
    for (const Token& t : tokens.tokens()) {
        if (t.kind != TokenKind::Punct || t.text.empty()) continue;
        switch (t.text[0]) {
            case '(': case ')': case '[': case ']': case '{': case '}':
                result.errors.push_back(ParseError{unmatched_delimiter(t.text[0]), SpanRange::of(t.span)});
                break;
            default: break;
        }
    }
    if (!result.errors.empty()) return result;
    try {
        Cursor c(tokens);
        parse_input(c, result.node);
        if (!c.at_end()) c.fail();
    } catch (ParseFailure& failure) {
        result.reported_by_rustc = failure.error().reported_by_rustc;
        result.errors.push_back(std::move(failure.error()));
        return result;
    }
    result.node.span = SpanRange{tokens[0].span, tokens[tokens.size() - 1].span};
    // A field named `_`, in a variant's body or the item's own, is refused by rustc itself.
    const DataNode& data = result.node.data;
    const std::size_t variants = data.variants.size();
    for (std::size_t i = 0; i <= variants && !result.reported_by_rustc; ++i) {
        const FieldsNode& fields = i < variants ? data.variants.items[i].fields : data.fields;
        if (!fields.is_named()) continue;
        for (const FieldNode& field : fields.fields())
            if (field.ident && field.ident->token.is_ident("_")) result.reported_by_rustc = true;
    }
    return result;
}

}  // namespace quorbet::syntax
