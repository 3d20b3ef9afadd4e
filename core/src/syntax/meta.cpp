// Parsing meta items from attribute arguments, and printing them back.
#include "syntax/meta.hpp"

#include <utility>

#include "base/maybe.hpp"

namespace quorbet::syntax {
namespace meta_impl {
namespace {

using detail::copy_trees;
using detail::peek_op;

constexpr Str kBoolWords[] = {"true"_s, "false"_s, Str()};  // ended by an empty view

// A literal starts here: a literal token, `true`/`false`, or `-` and a number.
bool peek_lit(const Cursor& c) {
    if (c.at_end()) return false;
    const Token& t = c.peek();
    if (t.kind == TokenKind::Literal || detail::ident_in(t, kBoolWords)) return true;
    const Token* next = c.peek_nth(1);
    return t.is_punct('-') && next != nullptr && detail::is_number(*next);
}

// One literal, looking through the invisible group of a `$l:literal` fragment,
// read into `lit`.
void parse_lit_value(Cursor& c, LitNode& lit) {
    Cursor::DepthGuard guard(c);
    if (c.at_end()) c.fail_here("unexpected end of input, expected literal");
    const Token& t = c.peek();
    if (t.is_open(Delimiter::None)) {
        Cursor inside = c.enter();
        parse_lit_value(inside, lit);
        if (!inside.at_end()) inside.fail();
        c.bump();
        return;
    }
    if (!peek_lit(c)) c.fail_here("expected literal");
    const bool negative = t.is_punct('-');
    lit = negative ? LitNode::negative(t, *c.peek_nth(1)) : LitNode::from_token(t);
    c.bump();
    if (negative) c.bump();
}

// A literal, a meta item, or either inside the invisible group of a `$l:literal`
// or `$m:meta` fragment; a group followed by `=` or `(` holds a `$p:path`.
void read_nested(Cursor& c, NestedNode& nested) {
    Cursor::DepthGuard guard(c);
    const Token* next = c.peek_nth(1);
    const bool bool_key =
        !c.at_end() && detail::ident_in(c.peek(), kBoolWords) && next != nullptr && next->is_punct('=');
    const bool group = !c.at_end() && c.peek().is_open(Delimiter::None);
    const bool path_group = group && next != nullptr && (next->is_punct('=') || next->is_open(Delimiter::Parenthesis));
    if (peek_lit(c) && !bool_key) {
        const std::size_t start = c.pos();
        parse_lit_value(c, nested.item.lit);
        nested.item.lit_tokens = copy_trees(c.stream(), start, c.pos());
        nested.is_lit = true;
    } else if (group && !path_group) {
        const Token& open = c.peek();
        Cursor inside = c.enter();
        read_nested(inside, nested);
        if (!inside.at_end()) inside.fail();
        if (nested.group) c.fail_here("unexpected nested invisible group");
        c.bump();
        nested.group = open;
    } else if (group || peek_op(c, "::") || (!c.at_end() && c.peek().kind == TokenKind::Ident)) {
        parse_meta(c, nested.item);
    } else {
        c.fail_here(c.at_end() ? "unexpected end of input, expected identifier or literal"
                               : "expected identifier or literal");
    }
}

// The comma-separated elements up to the cursor's end, each read in place.
void read_nested_list(Cursor& c, Punctuated<NestedNode>& list) {
    while (!c.at_end()) {
        read_nested(c, list.items.emplace_back());
        if (c.at_end()) break;
        if (!c.check_punct(',')) c.fail();
        list.push_separator(c.peek());
        c.bump();
    }
}

}  // namespace
}  // namespace meta_impl

// The path, possibly in the invisible group of a `$p:path` fragment, then a list,
// `= lit`, or nothing.
void parse_meta(Cursor& c, MetaNode& meta) {
    using namespace meta_impl;
    if (!c.at_end() && c.peek().is_open(Delimiter::None)) {
        meta.path_group = c.peek();
        Cursor inside = c.enter();
        detail::parse_path_segments(inside, meta.name, true);
        if (!inside.at_end()) inside.fail();
        c.bump();
    } else {
        detail::parse_path_segments(c, meta.name, true);
    }
    if (c.check_group(Delimiter::Parenthesis)) {
        meta.form = MetaNode::Form::List;
        meta.punct = c.peek();
        Cursor inside = c.enter();
        c.bump();
        read_nested_list(inside, meta.nested);
    } else if (c.check_punct('=')) {
        meta.form = MetaNode::Form::NameValue;
        meta.punct = c.peek();
        c.bump();
        const std::size_t start = c.pos();
        parse_lit_value(c, meta.lit);
        meta.lit_tokens = detail::copy_trees(c.stream(), start, c.pos());
    }
}

MetaResult parse_meta_from_attribute(const AttributeNode& attr) {
    MetaResult result;
    try {
        // The attribute's path and arguments, read into an empty `meta`.
        MetaNode& meta = result.meta.emplace();
        // Built as a copy and moved in, like every other path, rather than through a copy
        // assignment compiled for this one place (the value's tokens are appended so too).
        meta.name = PathNode(attr.path);
        if (attr.path_group) meta.path_group = *attr.path_group;
        if (attr.form == AttrForm::Delimited) {
            Cursor outer(attr.args);
            if (attr.args[0].delimiter != Delimiter::Parenthesis) {
                (void)outer.check_group(Delimiter::Parenthesis);
                outer.fail();
            }
            meta.form = MetaNode::Form::List;
            meta.punct = attr.args[0];
            Cursor inside = outer.enter();
            meta_impl::read_nested_list(inside, meta.nested);
        } else if (attr.form == AttrForm::NameValue) {
            Cursor value(attr.args, attr.bracket.span);
            meta.form = MetaNode::Form::NameValue;
            meta.punct = attr.eq;
            meta_impl::parse_lit_value(value, meta.lit);
            if (!value.at_end()) value.fail();
            meta.lit_tokens.append(attr.args);
        }
    } catch (ParseFailure& failure) {
        result.meta = nothing;
        result.error = std::move(failure.error());
    }
    return result;
}

SpanRange MetaNode::span_range() const {
    const SpanRange path_span = name.span_range();
    if (form == Form::List) return {path_span.first, punct.span};
    if (form == Form::NameValue) return {path_span.first, lit.span.last};
    return path_span;
}

String MetaNode::debug_string() const {
    TokenStream tokens;
    to_tokens(*this, tokens);
    return compact_text(tokens);
}

SpanRange NestedNode::span_range() const {
    return is_lit ? item.lit.span : item.span_range();
}

// The compact text leaves out invisible groups, so the element's own group changes
// nothing.
String NestedNode::debug_string() const {
    return is_lit ? compact_text(item.lit_tokens) : item.debug_string();
}

void to_tokens(const MetaNode& meta, TokenStream& out) {
    if (meta.path_group) out.push(*meta.path_group);
    to_tokens(meta.name, out);
    if (meta.path_group) out.close();
    if (meta.form == MetaNode::Form::Path) return;
    out.push(meta.punct);
    if (meta.form == MetaNode::Form::NameValue) {
        out.append(meta.lit_tokens);
        return;
    }
    const Punctuated<NestedNode>& nested = meta.nested;
    for (std::size_t i = 0; i < nested.items.size(); ++i) {
        to_tokens(nested.items[i], out);
        if (i < nested.separators.size()) out.push(nested.separators[i]);
    }
    out.close();
}

void to_tokens(const NestedNode& nested, TokenStream& out) {
    if (nested.group) out.push(*nested.group);
    if (nested.is_lit) {
        out.append(nested.item.lit_tokens);
    } else {
        to_tokens(nested.item, out);
    }
    if (nested.group) out.close();
}

}  // namespace quorbet::syntax
