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

// Lexes `text` (unless the literal was not a string) with every token at `span` and
// parses all of it as a path, or, when `clause` is set, as a where clause into it;
// false with `error` set otherwise. One body for every node type.
bool parse_text(bool is_string, Str text, SpanRange span, PathNode* path, WhereClauseNode* clause, ParseError& error) {
    error.span = span;
    if (!is_string) {
        error.message = "expected a string literal";
        return false;
    }
    LexOptions options;
    options.span = span.first;
    LexOutput lexed = lex(text, options);
    if (lexed.error) {
        error.message = std::move(lexed.error->message);
        return false;
    }
    Cursor c(lexed.tokens, span.first);
    try {
        if (clause != nullptr) {
            if (!c.check_ident("where")) c.fail();
            parse_where_clause(c, *clause);
        } else {
            *path = parse_path(c);
        }
        if (!c.at_end()) c.fail_here("unexpected token");
        return true;
    } catch (ParseFailure& f) {
        error.message = std::move(f.error().message);
        return false;
    }
}

// The where clause of `text`, parsed in place; absent when it does not parse.
ParsedStr<WhereClauseNode> where_clause_of(bool is_string, Str text, SpanRange span) {
    ParsedStr<WhereClauseNode> r;
    if (!parse_text(is_string, text, span, nullptr, &r.value.emplace(), r.error)) r.value = nothing;
    return r;
}

}  // namespace
}  // namespace parse_str_impl

ParsedStr<PathNode> parse_path_str(const LitNode& lit) {
    using namespace parse_str_impl;
    ParsedStr<PathNode> r;
    const Maybe<String> text = lit.string_value();
    if (!parse_text(text.has_value(), text ? Str(*text) : Str(), lit.span, &r.value.emplace(), nullptr, r.error))
        r.value = nothing;
    return r;
}

ParsedStr<WhereClauseNode> parse_where_clause_str(Str text, SpanRange span) {
    return parse_str_impl::where_clause_of(true, text, span);
}

ParsedStr<WhereClauseNode> parse_where_clause_str(const LitNode& lit) {
    const Maybe<String> text = lit.string_value();
    return parse_str_impl::where_clause_of(text.has_value(), text ? Str(*text) : Str(), lit.span);
}

ParsedStr<Vec<WherePredicateNode>> parse_where_predicates_str(const LitNode& lit) {
    using namespace parse_str_impl;
    ParsedStr<Vec<WherePredicateNode>> r;
    const Maybe<String> text = lit.string_value();
    const String clause_text = text ? "where " + *text : String();
    WhereClauseNode clause;
    if (parse_text(text.has_value(), clause_text, lit.span, nullptr, &clause, r.error))
        r.value = std::move(clause.predicates.items);
    return r;
}

}  // namespace quorbet::syntax
