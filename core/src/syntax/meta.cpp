// Parsing meta items from attribute arguments, and printing them back.
#include "syntax/meta.hpp"

#include <utility>

#include "base/maybe.hpp"

namespace quorbet::syntax {
namespace meta_impl {
namespace {

using detail::copy_trees;
using detail::peek_op;

template <class Form>
MetaNode meta_of(Form form) {
    MetaNode meta;
    meta.value = std::move(form);
    return meta;
}

bool is_bool_word(const Token& t) { return t.is_ident("true") || t.is_ident("false"); }

bool is_number(const Token& t) {
    if (t.kind != TokenKind::Literal) return false;
    const LitKind kind = classify_literal(t.text);
    return kind == LitKind::Int || kind == LitKind::Float;
}

// A literal starts here: a literal token, `true`/`false`, or `-` and a number.
bool peek_lit(const Cursor& c) {
    if (c.at_end()) return false;
    const Token& t = c.peek();
    if (t.kind == TokenKind::Literal || is_bool_word(t)) return true;
    const Token* next = c.peek_nth(1);
    return t.is_punct('-') && next != nullptr && is_number(*next);
}

// The token trees the cursor moved over since `start`.
TokenStream tokens_since(const Cursor& c, std::size_t start) { return copy_trees(c.stream(), start, c.pos()); }

// One literal, looking through the invisible group of a `$l:literal` fragment.
LitNode parse_lit_value(Cursor& c) {
    Cursor::DepthGuard guard(c);
    if (c.at_end()) c.fail_here("unexpected end of input, expected literal");
    const Token& t = c.peek();
    if (t.is_open(Delimiter::None)) {
        Cursor inside = c.enter();
        LitNode lit = parse_lit_value(inside);
        if (!inside.at_end()) inside.fail();
        c.bump();
        return lit;
    }
    if (!peek_lit(c)) c.fail_here("expected literal");
    if (t.is_punct('-')) {
        LitNode lit = LitNode::negative(t, *c.peek_nth(1));
        c.bump();
        c.bump();
        return lit;
    }
    LitNode lit = LitNode::from_token(t);
    c.bump();
    return lit;
}

// Any identifier may be a segment of a meta path, keywords included (`crate = "x"`).
PathNode parse_meta_path(Cursor& c) {
    PathNode path;
    if (peek_op(c, "::")) {
        path.leading_colon = true;
        detail::take_colons(c, path);
    }
    for (;;) {
        if (!c.check_any_ident()) c.fail();
        path.segments.push(PathSegment{IdentNode{c.peek()}});
        c.bump();
        if (!c.check_op("::")) return path;
        detail::take_colons(c, path);
    }
}

// A literal, a meta item, or either inside the invisible group of a `$l:literal`
// or `$m:meta` fragment; a group followed by `=` or `(` holds a `$p:path`.
NestedNode parse_nested(Cursor& c) {
    Cursor::DepthGuard guard(c);
    NestedNode nested;
    const Token* next = c.peek_nth(1);
    const bool bool_key = !c.at_end() && is_bool_word(c.peek()) && next != nullptr && next->is_punct('=');
    const bool group = !c.at_end() && c.peek().is_open(Delimiter::None);
    const bool path_group = group && next != nullptr && (next->is_punct('=') || next->is_open(Delimiter::Parenthesis));
    if (peek_lit(c) && !bool_key) {
        const std::size_t start = c.pos();
        nested.value = parse_lit_value(c);
        nested.lit_tokens = tokens_since(c, start);
    } else if (group && !path_group) {
        const Token open = c.peek();
        Cursor inside = c.enter();
        nested = parse_nested(inside);
        if (!inside.at_end()) inside.fail();
        if (nested.group) c.fail_here("unexpected nested invisible group");
        c.bump();
        nested.group = open;
    } else if (group || peek_op(c, "::") || (!c.at_end() && c.peek().kind == TokenKind::Ident)) {
        nested.value = parse_meta(c);
    } else {
        c.fail_here(c.at_end() ? "unexpected end of input, expected identifier or literal"
                               : "expected identifier or literal");
    }
    return nested;
}

template <class T, class Print>
void punctuated_to_tokens(const Punctuated<T>& list, TokenStream& out, Print print) {
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        print(list.items[i], out);
        if (i < list.separators.size()) out.push(list.separators[i]);
    }
}

// After a meta item's path: a list, `= lit`, or nothing.
MetaNode parse_meta_after_path(Cursor& c, PathNode path) {
    if (c.check_group(Delimiter::Parenthesis)) {
        MetaList list{std::move(path), c.peek(), {}};
        Cursor inside = c.enter();
        c.bump();
        list.nested = parse_nested_list(inside);
        return meta_of(std::move(list));
    }
    if (c.check_punct('=')) {
        MetaNameValue nv{std::move(path), c.peek(), {}, {}};
        c.bump();
        const std::size_t start = c.pos();
        nv.lit = parse_lit_value(c);
        nv.lit_tokens = tokens_since(c, start);
        return meta_of(std::move(nv));
    }
    return meta_of(std::move(path));
}

}  // namespace
}  // namespace meta_impl

MetaNode parse_meta(Cursor& c) {
    Maybe<Token> path_group;
    PathNode path;
    if (!c.at_end() && c.peek().is_open(Delimiter::None)) {
        path_group = c.peek();
        Cursor inside = c.enter();
        path = meta_impl::parse_meta_path(inside);
        if (!inside.at_end()) inside.fail();
        c.bump();
    } else {
        path = meta_impl::parse_meta_path(c);
    }
    MetaNode meta = meta_impl::parse_meta_after_path(c, std::move(path));
    meta.path_group = std::move(path_group);
    return meta;
}

Punctuated<NestedNode> parse_nested_list(Cursor& c) {
    Punctuated<NestedNode> list;
    while (!c.at_end()) {
        list.push(meta_impl::parse_nested(c));
        if (c.at_end()) break;
        if (!c.check_punct(',')) c.fail();
        list.push_separator(c.peek());
        c.bump();
    }
    return list;
}

namespace meta_impl {
namespace {

MetaNode meta_form_of_args(const AttributeNode& attr) {
    if (const AttrDelimited* d = attr.delimited()) {
        Cursor outer(d->group);
        if (d->delimiter() != Delimiter::Parenthesis) {
            (void)outer.check_group(Delimiter::Parenthesis);
            outer.fail();
        }
        MetaList list{attr.path, d->group[0], {}};
        Cursor inside = outer.enter();
        list.nested = parse_nested_list(inside);
        return meta_of(std::move(list));
    }
    if (const AttrNameValue* nv = attr.name_value()) {
        Cursor value(nv->value.tokens, attr.bracket.span);
        MetaNameValue meta{attr.path, nv->eq, meta_impl::parse_lit_value(value), {}};
        if (!value.at_end()) value.fail();
        meta.lit_tokens = nv->value.tokens;
        return meta_of(std::move(meta));
    }
    return meta_of(PathNode(attr.path));
}

MetaNode meta_of_args(const AttributeNode& attr) {
    MetaNode meta = meta_form_of_args(attr);
    meta.path_group = attr.path_group;
    return meta;
}

}  // namespace
}  // namespace meta_impl

MetaResult parse_meta_from_attribute(const AttributeNode& attr) {
    MetaResult result;
    try {
        result.meta = meta_impl::meta_of_args(attr);
    } catch (const ParseFailure& failure) {
        result.error = failure.error();
    }
    return result;
}

const PathNode& MetaNode::path() const {
    if (const MetaList* list = as_list()) return list->path;
    if (const MetaNameValue* nv = as_name_value()) return nv->path;
    return get<PathNode>(value);
}

SpanRange MetaNode::span_range() const {
    const SpanRange path_span = path().span_range();
    if (const MetaList* list = as_list()) return {path_span.first, list->paren.span};
    if (const MetaNameValue* nv = as_name_value()) return {path_span.first, nv->lit.span.last};
    return path_span;
}

String MetaNode::debug_string() const {
    TokenStream tokens;
    to_tokens(*this, tokens);
    return compact_text(tokens);
}

SpanRange NestedNode::span_range() const {
    if (const MetaNode* m = meta()) return m->span_range();
    return get<LitNode>(value).span;
}

String NestedNode::debug_string() const {
    TokenStream tokens;
    to_tokens(*this, tokens);
    return compact_text(tokens);
}

void to_tokens(const MetaNode& meta, TokenStream& out) {
    if (meta.path_group) out.push(*meta.path_group);
    to_tokens(meta.path(), out);
    if (meta.path_group) out.close();
    if (const MetaList* list = meta.as_list()) {
        out.push(list->paren);
        meta_impl::punctuated_to_tokens(list->nested, out,
                                     [](const NestedNode& n, TokenStream& o) { to_tokens(n, o); });
        out.close();
    } else if (const MetaNameValue* nv = meta.as_name_value()) {
        out.push(nv->eq);
        out.append(nv->lit_tokens);
    }
}

void to_tokens(const NestedNode& nested, TokenStream& out) {
    if (nested.group) out.push(*nested.group);
    if (const MetaNode* m = nested.meta()) {
        to_tokens(*m, out);
    } else {
        out.append(nested.lit_tokens);
    }
    if (nested.group) out.close();
}

}  // namespace quorbet::syntax
