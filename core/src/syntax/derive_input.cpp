// Item-level parse of a derive input.
#include "syntax/derive_input.hpp"

#include <string>

namespace quorbet::syntax {
namespace {

// Copies the token trees [begin, end) of `from`.
TokenStream slice(const TokenStream& from, std::size_t begin, std::size_t end) {
    TokenStream out;
    for (std::size_t i = begin; i < end; i = from.next_tree(i)) out.append_tree(from, i);
    return out;
}

bool parse_attributes(Cursor& c, InputNode& node, ParseError& err) {
    while (c.peek_punct('#')) {
        const std::size_t start = c.pos();
        c.bump();
        if (!c.check_group(Delimiter::Bracket)) {
            err = c.error();
            return false;
        }
        c.bump();
        node.attrs.push_back(AttributeNode{slice(c.stream(), start, c.pos())});
    }
    return true;
}

void parse_visibility(Cursor& c, InputNode& node) {
    const std::size_t start = c.pos();
    if (!c.peek_ident("pub")) return;
    c.bump();
    if (!c.at_end() && c.peek().is_open(Delimiter::Parenthesis)) {
        // `pub(crate)`, `pub(self)`, `pub(super)`, `pub(in path)`; a tuple struct's
        // fields never follow `pub` directly here, so a paren group is the restriction.
        c.bump();
    }
    node.vis = slice(c.stream(), start, c.pos());
}

// Generics `<...>`: angle brackets are not token groups, so count them, treating
// `->` as an arrow rather than a closing bracket.
bool parse_generics(Cursor& c, InputNode& node, ParseError& err) {
    if (!c.check_punct('<')) return true;
    const std::size_t start = c.pos();
    const TokenStream& s = c.stream();
    std::size_t depth = 0;
    bool after_minus = false;
    while (!c.at_end()) {
        const Token& t = c.peek();
        if (t.is_punct('<')) {
            ++depth;
        } else if (t.is_punct('>') && !after_minus) {
            if (--depth == 0) {
                c.bump();
                node.generics = slice(s, start, c.pos());
                return true;
            }
        }
        after_minus = t.is_punct('-') && t.spacing == Spacing::Joint;
        c.bump();
    }
    err = c.error_here("unexpected end of input, expected `>`");
    return false;
}

// A where clause runs to the body: the brace group, or `;` after a tuple body.
void parse_where_clause(Cursor& c, InputNode& node) {
    if (!c.check_ident("where")) return;
    const std::size_t start = c.pos();
    while (!c.at_end() && !c.peek().is_open(Delimiter::Brace) && !c.peek().is_punct(';')) c.bump();
    node.where_clause = slice(c.stream(), start, c.pos());
}

bool parse_body(Cursor& c, InputNode& node, ParseError& err) {
    const TokenStream& s = c.stream();
    if (node.kind == DataKind::Struct) {
        if (c.check_group(Delimiter::Parenthesis)) {
            const std::size_t at = c.pos();
            c.bump();
            node.body = slice(s, at, c.pos());
            parse_where_clause(c, node);
            if (!c.eat_punct(';')) {
                err = c.error();
                return false;
            }
            return true;
        }
        parse_where_clause(c, node);
        if (c.eat_punct(';')) return true;
    } else {
        parse_where_clause(c, node);
    }
    if (!c.check_group(Delimiter::Brace)) {
        err = c.error();
        return false;
    }
    const std::size_t at = c.pos();
    c.bump();
    node.body = slice(s, at, c.pos());
    return true;
}

bool parse_item(Cursor& c, InputNode& node, ParseError& err) {
    if (!parse_attributes(c, node, err)) return false;
    parse_visibility(c, node);
    if (c.check_ident("struct")) {
        node.kind = DataKind::Struct;
    } else if (c.check_ident("enum")) {
        node.kind = DataKind::Enum;
    } else if (c.check_ident("union")) {
        node.kind = DataKind::Union;
    } else {
        err = c.error();
        return false;
    }
    node.keyword = c.peek();
    c.bump();
    if (!c.check_any_ident()) {
        err = c.error();
        return false;
    }
    node.ident = c.peek();
    c.bump();
    if (!parse_generics(c, node, err) || !parse_body(c, node, err)) return false;
    if (!c.at_end()) {
        err = c.error_here("unexpected token");
        return false;
    }
    return true;
}

}  // namespace

ParseInputResult parse_derive_input(const TokenStream& tokens) {
    ParseInputResult result;
    const std::size_t deep = tokens.first_open_deeper_than(kMaxNesting);
    if (deep < tokens.size()) {
        result.errors.push_back(ParseError{
            "quorbet: groups nested more than " + std::to_string(kMaxNesting) +
                " levels deep are not supported",
            SpanRange::of(tokens[deep].span)});
        return result;
    }
    Cursor c(tokens);
    ParseError err;
    if (!parse_item(c, result.node, err)) {
        result.errors.push_back(std::move(err));
        return result;
    }
    if (!tokens.empty()) {
        result.node.span = SpanRange{tokens[0].span, tokens[tokens.size() - 1].span};
    }
    return result;
}

}  // namespace quorbet::syntax
