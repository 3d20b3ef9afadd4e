// Parsing and printing outer attributes and identifiers.
#include "syntax/attr.hpp"

#include "base/maybe.hpp"
#include "syntax/node.hpp"

namespace quorbet::syntax {
namespace attr_impl {
namespace {

// The literal that makes up all of the value from the cursor on, invisible groups
// looked through, as syn's `name = literal` takes it, appended to `lit`; nothing for
// any other value.
void whole_literal(const Cursor& c, TokenStream& lit) {
    const Maybe<detail::GroupedLit> found = detail::lit_through_groups(c);
    if (!found || found->after != c.end()) return;
    if (found->end - found->begin > 1) lit.push(c.stream()[found->begin]);  // the `-`
    lit.push(c.stream()[found->end - 1]);
}

// `= value` in an attribute: a literal that is the whole value, or one expression
// that must reach the closing bracket.
void parse_attr_value(Cursor& c, AttributeNode& attr) {
    attr.form = AttrForm::NameValue;
    attr.eq = c.peek();
    c.bump();
    const std::size_t begin = c.pos();
    whole_literal(c, attr.view);
    if (attr.view.empty()) {
        const Token* next = c.peek_nth(1);
        if (c.peek_punct('#') && next != nullptr && next->is_open(Delimiter::Bracket))
            c.fail_here("unexpected attribute inside of attribute");
        attr.view = std::move(parse_expr(c).tokens);
        if (!c.at_end()) c.fail();
    }
    while (!c.at_end()) c.bump();
    attr.args = detail::copy_trees(c.stream(), begin, c.end());
}

bool is_unsafe_word(const Cursor& contents) {
    return contents.peek_ident("unsafe") && contents.peek_nth(1) == nullptr;
}

// The path and arguments inside the brackets (or inside their invisible group). syn
// reads the path, and the `unsafe` of `#[unsafe(...)]`, through a fragment's group.
void parse_attr_contents(Cursor& c, AttributeNode& attr) {
    const std::size_t begin = c.pos();
    const Token* open = c.at_invisible_group() ? &c.peek() : nullptr;
    Cursor word = c;
    if (c.peek_ident("unsafe") || c.invisible_holding(is_unsafe_word, word)) {
        // `#[unsafe(no_mangle)]`: the one keyword an attribute's path may be.
        attr.path.segments.push_ident(word.peek());
        c.bump();
    } else {
        attr.path = parse_mod_style_path(c);
        (void)c.check_op("::");  // so that an error after the path lists it
    }
    // The group around the path alone, as `#[$p(...)]` gives it.
    if (open != nullptr && c.pos() == c.stream().next_tree(begin)) attr.path_group = *open;
    if (c.at_end()) return;
    const bool paren = c.check_group(Delimiter::Parenthesis);
    const bool bracket = c.check_group(Delimiter::Bracket);
    const bool brace = c.check_group(Delimiter::Brace);
    if (paren || bracket || brace) {
        attr.form = AttrForm::Delimited;
        attr.args.append_tree(c.stream(), c.pos());
        c.bump();
    } else if (c.check_punct('=') && !detail::peek_op(c, "==") && !detail::peek_op(c, "=>")) {
        parse_attr_value(c, attr);
    } else {
        c.fail();
    }
    if (!c.at_end()) c.fail();
}

// One attribute, read into an empty `attr`.
void parse_attribute(Cursor& c, AttributeNode& attr) {
    attr.pound = c.peek();
    c.bump();
    if (!c.check_group(Delimiter::Bracket)) c.fail();
    attr.bracket = c.peek();
    Cursor inside = c.enter();
    c.bump();
    if (inside.at_invisible_group() && inside.peek_nth(1) == nullptr) {
        attr.group = inside.peek();
        Cursor grouped = inside.invisible_contents();
        parse_attr_contents(grouped, attr);
    } else {
        parse_attr_contents(inside, attr);
    }
}

bool is_word_token(const Token& t) { return t.kind == TokenKind::Ident || t.kind == TokenKind::Literal; }

bool is_prefix_op(const Token& t) {
    return t.is_punct('-') || t.is_punct('&') || t.is_punct('*') || t.is_punct('!') || t.is_punct('?');
}

// What compact_text remembers of the tokens it has written.
struct CompactState {
    const Token* prev = nullptr;
    bool prev_joint = false;
    bool prev_opens = false;    // `prev` opened angle brackets
    bool prev_closes = false;   // `prev` closed angle brackets
    bool prev_unary = false;    // `prev` is a prefix operator: `-1`, `&T`, `?Sized`
    bool before_colon = false;  // the token before `prev` is a joint `:`
    std::size_t angles = 0;
};

// Whether a space goes between `s.prev` and `t`.
bool space_before(const CompactState& s, const Token& t, bool opens_angle, bool closes_angle) {
    const Token& prev = *s.prev;
    if (prev.kind == TokenKind::Open || t.kind == TokenKind::Close || s.prev_joint) return false;
    if (t.is_punct(',') || t.is_punct(';') || t.is_punct(':') || t.is_punct('.') || prev.is_punct('.'))
        return false;
    if (opens_angle || closes_angle || s.prev_opens || s.prev_unary) return false;
    if (s.before_colon && prev.is_punct(':')) return false;  // after `::`
    if (t.kind == TokenKind::Open)
        return !(is_word_token(prev) || prev.is_punct('#') || prev.is_punct('!') || s.prev_closes);
    return true;
}

}  // namespace
}  // namespace attr_impl

namespace attr_impl {
namespace {

bool is_one_ident(const Cursor& contents) {
    return !contents.at_end() && contents.peek().kind == TokenKind::Ident && contents.peek_nth(1) == nullptr;
}

}  // namespace
}  // namespace attr_impl

// syn reads a name through invisible groups: an empty one before it (a `$v:vis` that
// matched nothing, after the visibility) is passed over, and an `$i:ident` fragment
// in a group is read through it.
void parse_ident(Cursor& c, IdentNode& ident) {
    detail::skip_empty_groups(c);
    Cursor grouped = c;
    const bool in_group = c.invisible_holding(attr_impl::is_one_ident, grouped);
    Cursor& from = in_group ? grouped : c;
    if (!from.check_any_ident()) c.fail();
    const Token& t = from.peek();
    if (detail::is_keyword(t)) detail::fail_keyword(from, t);
    ident.token = t;
    c.bump();
}

TokenStream detail::parse_outer_attrs(Cursor& c) {
    TokenStream attrs;
    while (c.peek_punct('#')) {
        AttributeNode attr;
        attr_impl::parse_attribute(c, attr);
        to_tokens(attr, attrs);
    }
    return attrs;
}

void parse_outer_attrs(Cursor& c, Vec<AttributeNode>& attrs) {
    while (c.peek_punct('#')) attr_impl::parse_attribute(c, attrs.emplace_back());
}

// As syn prints an attribute: without the groups of fragments it was read through,
// and a value as its tree holds it (`#[doc = ⟦"x"⟧]` prints `#[doc = "x"]`).
void to_tokens(const AttributeNode& attr, TokenStream& out) {
    out.push(attr.pound);
    out.push(attr.bracket);
    to_tokens(attr.path, out);
    if (attr.form == AttrForm::Delimited) {
        out.append(attr.args);
    } else if (attr.form == AttrForm::NameValue) {
        out.push(attr.eq);
        out.append(attr.view);
    }
    out.close();
}

String AttributeNode::debug_string() const {
    TokenStream tokens;
    to_tokens(*this, tokens);
    return compact_text(tokens);
}

// Tokens spaced as rustfmt would in the common cases: `a::b`, `f(x, y)`, `a: &'a T`,
// `Vec<Option<T>>`, `f::<A>()`, `= -1`, `#[...]`.
String compact_text(const TokenStream& tokens) {
    using namespace attr_impl;
    String out;
    CompactState s;
    for (const Token& t : tokens.tokens()) {
        if ((t.kind == TokenKind::Open || t.kind == TokenKind::Close) && t.delimiter == Delimiter::None) continue;
        const Token* prev = s.prev;
        const bool opens_angle = t.is_punct('<') && (prev == nullptr || (!s.prev_closes && (prev->kind == TokenKind::Ident ||
                                                                                            prev->is_punct(':'))));
        const bool closes_angle = t.is_punct('>') && s.angles > 0 && !(prev && s.prev_joint);
        if (prev != nullptr && space_before(s, t, opens_angle, closes_angle)) out += ' ';
        out += t.display_text();
        if (opens_angle) ++s.angles;
        if (closes_angle) --s.angles;
        s.prev_unary = is_prefix_op(t) &&
                       (prev == nullptr || !(is_word_token(*prev) || prev->kind == TokenKind::Close || s.prev_closes));
        s.before_colon = prev != nullptr && prev->is_punct(':') && s.prev_joint;
        s.prev = &t;
        s.prev_joint = t.kind == TokenKind::Punct && t.spacing == Spacing::Joint;
        s.prev_opens = opens_angle;
        s.prev_closes = closes_angle;
    }
    return out;
}

}  // namespace quorbet::syntax
