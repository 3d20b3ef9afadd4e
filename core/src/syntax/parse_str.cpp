// Lexing a literal's text with the literal's span and parsing it as one node.
#include "syntax/parse_str.hpp"

#include <utility>

#include "base/maybe.hpp"
#include "base/string.hpp"
#include "syntax/lexer.hpp"
#include "syntax/node.hpp"

namespace quorbet::syntax {
// Helpers sit in `parse_str_impl`: the build puts several sources in one translation unit,
// where anonymous namespaces of different files would merge.
namespace parse_str_impl {
namespace {

template <class T>
ParsedStr<T> failed(String message, SpanRange span) {
    ParsedStr<T> r;
    r.error = ParseError{std::move(message), span};
    return r;
}

// Lexes `text` and runs `parse` over all of it; `parse` returns the node.
template <class T, class Parse>
ParsedStr<T> parse_text(Str text, SpanRange span, Parse parse) {
    LexOptions options;
    options.span = span.first;
    LexOutput lexed = lex(text, options);
    if (lexed.error) return failed<T>(lexed.error->message, span);
    Cursor c(lexed.tokens, span.first);
    try {
        T node = parse(c);
        if (!c.at_end()) c.fail_here("unexpected token");
        ParsedStr<T> r;
        r.value = std::move(node);
        return r;
    } catch (const ParseFailure& f) {
        return failed<T>(f.error().message, span);
    }
}

WhereClauseNode parse_whole_where_clause(Cursor& c) {
    if (!c.check_ident("where")) c.fail();
    return parse_where_clause(c);
}

}  // namespace
}  // namespace parse_str_impl

ParsedStr<PathNode> parse_path_str(const LitNode& lit) {
    using namespace parse_str_impl;
    const Maybe<String> text = lit.string_value();
    if (!text) return failed<PathNode>("expected a string literal", lit.span);
    return parse_text<PathNode>(*text, lit.span, [](Cursor& c) { return parse_path(c); });
}

ParsedStr<WhereClauseNode> parse_where_clause_str(Str text, SpanRange span) {
    using namespace parse_str_impl;
    return parse_text<WhereClauseNode>(text, span, parse_whole_where_clause);
}

ParsedStr<WhereClauseNode> parse_where_clause_str(const LitNode& lit) {
    using namespace parse_str_impl;
    const Maybe<String> text = lit.string_value();
    if (!text) return failed<WhereClauseNode>("expected a string literal", lit.span);
    return parse_where_clause_str(*text, lit.span);
}

ParsedStr<Vec<WherePredicateNode>> parse_where_predicates_str(const LitNode& lit) {
    using namespace parse_str_impl;
    using Predicates = Vec<WherePredicateNode>;
    const Maybe<String> text = lit.string_value();
    if (!text) return failed<Predicates>("expected a string literal", lit.span);
    ParsedStr<WhereClauseNode> clause = parse_where_clause_str("where " + *text, lit.span);
    if (!clause.ok()) return failed<Predicates>(std::move(clause.error.message), lit.span);
    ParsedStr<Predicates> r;
    r.value = std::move(clause.value->predicates.items);
    return r;
}

}  // namespace quorbet::syntax
