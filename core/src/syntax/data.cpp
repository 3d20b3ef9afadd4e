// Parsing visibilities, fields and variants; debug_items.cpp prints them.
#include "syntax/data.hpp"

#include <utility>

namespace quorbet::syntax {
namespace data_impl {
namespace {

constexpr Str kRestrictionWords[] = {"crate"_s, "self"_s, "super"_s, Str()};  // ended by an empty view

// `crate`, `self` or `super` as all of a restriction's contents.
bool is_restriction_word(const Cursor& contents) {
    return !contents.at_end() && detail::ident_in(contents.peek(), kRestrictionWords) &&
           contents.peek_nth(1) == nullptr;
}

// `pub` and what restricts it. `pub (crate::A, u8)` in a tuple field is `pub` and
// a tuple type: only `(crate)`, `(self)`, `(super)` and `(in path)` restrict. syn
// reads the word or the path through a fragment's group (`pub(⟦crate⟧)`,
// `pub(in ⟦a::b⟧)`) and keeps neither. Read into an inherited `vis`.
void parse_pub(Cursor& c, VisibilityNode& vis) {
    vis.kind = VisibilityNode::Kind::Public;
    vis.written = true;
    vis.span = SpanRange::of(c.peek().span);
    vis.tokens.push(c.peek());
    c.bump();
    if (c.at_end() || !c.peek().is_open(Delimiter::Parenthesis)) return;
    Cursor inside = c.enter();
    Cursor word = inside;
    const Token& paren = c.peek();
    const bool grouped_word = inside.invisible_holding(is_restriction_word, word) && inside.peek_nth(1) == nullptr;
    if (grouped_word || is_restriction_word(inside)) {
        vis.tokens.push(paren);
        vis.tokens.push(word.peek());
    } else if (inside.peek_ident("in")) {
        vis.tokens.push(paren);
        vis.tokens.push(inside.peek());
        inside.bump();
        to_tokens(parse_mod_style_path(inside), vis.tokens);
        (void)inside.check_op("::");  // so that an error after the path lists it
        if (!inside.at_end()) inside.fail();
    } else {
        return;
    }
    detail::push_close(vis.tokens, paren);
    vis.kind = VisibilityNode::Kind::Restricted;
    vis.span.last = paren.span;
    c.bump();
}

// A field of a brace (`named`) or a parenthesis body, read into an empty `field`.
void parse_field(Cursor& c, bool named, FieldNode& field) {
    parse_outer_attrs(c, field.attrs);
    parse_visibility(c, field.vis);
    // `_: T`, a field without a name, is read as syn reads it. rustc refuses it itself
    // and still hands the item to derives, which add no error of their own.
    const bool underscore = named && !c.at_end() && c.peek().is_ident("_");
    if (underscore) {
        field.ident.emplace().token = c.peek();
        c.bump();
    } else if (named) {
        parse_ident(c, field.ident.emplace());
    }
    if (named) {
        if (!c.check_punct(':')) c.fail();
        field.colon = c.peek();
        c.bump();
    }
    if (underscore && (c.peek_ident("struct") || c.peek_ident("union"))) {
        c.fail_reported_by_rustc("anonymous structs and unions are not supported");
    }
    parse_type(c, field.ty);
    if (c.peek_punct('=')) {
        field.eq = c.peek();
        c.bump();
        field.default_value = parse_expr(c);
        if (!named)
            throw ParseFailure(ParseError{"field default value is only supported in structs with named fields",
                                          field.default_value.span_range()});
    }
}

}  // namespace
}  // namespace data_impl

Span detail::first_span(const Vec<AttributeNode>& attrs, const VisibilityNode& vis, Span otherwise) {
    if (!attrs.empty()) return attrs.front().pound.span;
    if (vis.written) return vis.span.first;
    return otherwise;
}

// A `$v:vis` fragment is an invisible group holding the visibility, or nothing at
// all; groups nested by passing the fragment on are looked through. syn reads an
// empty one as the inherited visibility, and `pub ...` through the group.
void parse_visibility(Cursor& c, VisibilityNode& vis) {
    if (c.at_invisible_group()) {
        Cursor inside = c.invisible_contents();
        if (!inside.at_end()) {
            if (!inside.peek_ident("pub")) return;
            data_impl::parse_pub(inside, vis);
            if (!inside.at_end()) inside.fail();
        }
        vis.written = true;
        vis.span = SpanRange::of(c.peek().span);
        c.bump();
        return;
    }
    if (c.peek_ident("pub")) data_impl::parse_pub(c, vis);
}

// The list is read up to the group's end: `field (, field)* ,?`.
void parse_fields(Cursor& c, FieldsNode::Kind kind, FieldsNode& fields) {
    const bool named = kind == FieldsNode::Kind::Named;
    if (!c.check_group(named ? Delimiter::Brace : Delimiter::Parenthesis)) c.fail();
    fields.kind = kind;
    fields.delimiter = c.peek();
    Cursor inside = c.enter();
    c.bump();
    while (!inside.at_end()) {
        data_impl::parse_field(inside, named, fields.list.items.emplace_back());
        if (inside.at_end()) break;
        if (!inside.check_punct(',')) inside.fail();
        fields.list.push_separator(inside.peek());
        inside.bump();
    }
}

void parse_variant(Cursor& c, VariantNode& variant) {
    parse_outer_attrs(c, variant.attrs);
    parse_visibility(c, variant.vis);
    parse_ident(c, variant.ident);
    if (c.check_group(Delimiter::Brace)) {
        parse_fields(c, FieldsNode::Kind::Named, variant.fields);
    } else if (c.check_group(Delimiter::Parenthesis)) {
        parse_fields(c, FieldsNode::Kind::Unnamed, variant.fields);
    }
    if (c.check_punct('=')) {
        variant.eq = c.peek();
        c.bump();
        variant.discriminant = parse_expr(c);
    }
}

void parse_variants(Cursor& c, Punctuated<VariantNode>& list) {
    while (!c.at_end()) {
        parse_variant(c, list.items.emplace_back());
        if (c.at_end()) break;
        if (!c.check_punct(',')) c.fail();
        list.push_separator(c.peek());
        c.bump();
    }
}

SpanRange VariantNode::span_range() const {
    Span last = ident.token.span;
    if (eq) {
        last = discriminant.span_range().last;
    } else if (!fields.is_unit()) {
        last = fields.delimiter.span;  // the group's
    }
    return {detail::first_span(attrs, vis, ident.token.span), last};
}

}  // namespace quorbet::syntax
