// The form and literal dispatch helpers of `FromMeta`, its default errors, and the
// built-in conversions.
#include "from_meta.hpp"

#include <utility>

#include "maybe.hpp"
#include "syntax/parse_str.hpp"
#include "syntax/token.hpp"

namespace quorbet::from_meta {

namespace detail {

// Sorts an attribute argument by form and a literal by kind for the default dispatch of
// `FromMeta`, and converts to bool, unit, string, path and where-clause values. The default
// `from_meta` asks `form_of` first, and the accessors below rely on that answer. A name-value goes
// on to `from_value`, where `decode_lit` picks between from_string, from_char and from_bool. The
// path and where types replace `from_value` itself, so they receive the literal undecoded.
Form form_of(const syntax::MetaNode& item) {
    if (item.as_list() != nullptr) return Form::List;
    if (item.as_name_value() != nullptr) return Form::NameValue;
    return Form::Word;
}

// Requires `form_of(item)` to be `List`: for the other forms `as_list()` is null, and it is not
// checked again here.
const Vec<syntax::NestedNode>& list_items(const syntax::MetaNode& item) {
    return item.as_list()->nested.items;
}

// Requires the `NameValue` form, in the same way.
const syntax::LitNode& value_lit(const syntax::MetaNode& item) { return item.as_name_value()->lit; }

Error unsupported_word() { return Error::unsupported_format("word"); }
Error unsupported_list() { return Error::unsupported_format("list"); }
Error unexpected_string() { return Error::unexpected_type("string"); }
Error unexpected_char() { return Error::unexpected_type("char"); }
Error unexpected_bool() { return Error::unexpected_type("bool"); }

// `out` starts as `Refused`, and a kind is set only together with its value. A result left
// `Refused` must carry `refusal`, because `dispatch_lit` dereferences it.
LitValue decode_lit(const syntax::LitNode& lit) {
    LitValue out;
    switch (lit.kind) {
        case syntax::LitKind::Str: {
            Maybe<std::string> text = lit.string_value();
            if (!text) {
                // Returns at once, so that the type error at the end does not replace this one:
                // the kind is right, only the contents cannot be read.
                out.refusal = Error::unknown_lit_str_value(lit);
                return out;
            }
            out.kind = LitValue::Kind::String;
            out.text = std::move(*text);
            return out;
        }
        case syntax::LitKind::Char: {
            const Maybe<char32_t> value = lit.char_value();
            // A literal without a readable value leaves the switch and shares the refusal of the
            // unsupported kinds.
            if (!value) break;
            out.kind = LitValue::Kind::Char;
            out.ch = *value;
            return out;
        }
        case syntax::LitKind::Bool: {
            const Maybe<bool> value = lit.bool_value();
            if (!value) break;
            out.kind = LitValue::Kind::Bool;
            out.flag = *value;
            return out;
        }
        default: break;
    }
    out.refusal = Error::unexpected_lit_type(lit);
    return out;
}

}  // namespace detail

// These match the `extern template` lines of the header. A type listed there but not here would
// leave its defaults undefined at link time.
template struct FromMetaDefaults<bool>;
template struct FromMetaDefaults<error::Unit>;
template struct FromMetaDefaults<std::string>;
template struct FromMetaDefaults<syntax::PathNode>;
template struct FromMetaDefaults<syntax::WhereClauseNode>;
template struct FromMetaDefaults<Vec<syntax::WherePredicateNode>>;

Result<bool> FromMeta<bool>::from_word() { return true; }

// Exactly "true" or "false"; the literal's span is added by the default `from_value`.
Result<bool> FromMeta<bool>::from_string(std::string_view text) {
    if (text == "true") return true;
    if (text == "false") return false;
    // The match is exact, so "True" and " true" end here.
    return Error::unknown_value(text);
}

Result<bool> FromMeta<bool>::from_bool(bool value) { return value; }

Result<error::Unit> FromMeta<error::Unit>::from_word() { return error::Unit{}; }

Result<std::string> FromMeta<std::string>::from_string(std::string_view text) {
    return std::string(text);
}

Result<syntax::PathNode> FromMeta<syntax::PathNode>::from_value(const syntax::LitNode& lit) {
    // The kind is tested before the parse, so `with = 5` is reported as a wrong literal type and
    // not as a bad path.
    if (lit.kind != syntax::LitKind::Str) return Error::unexpected_lit_type(lit);
    syntax::ParsedStr<syntax::PathNode> parsed = syntax::parse_path_str(lit);
    if (!parsed.ok()) return Error::unknown_lit_str_value(lit);
    return std::move(*parsed.value);
}

Result<syntax::WhereClauseNode> FromMeta<syntax::WhereClauseNode>::from_value(
    const syntax::LitNode& lit) {
    if (lit.kind != syntax::LitKind::Str) return Error::unexpected_lit_type(lit);
    syntax::ParsedStr<syntax::WhereClauseNode> parsed = syntax::parse_where_clause_str(lit);
    if (!parsed.ok()) return Error::unknown_lit_str_value(lit);
    return std::move(*parsed.value);
}

// "where " is put in front of the contents, in a new string literal at the given
// literal's span, so a failure shows the text as it was parsed.
Result<Vec<syntax::WherePredicateNode>>
FromMeta<Vec<syntax::WherePredicateNode>>::from_value(const syntax::LitNode& lit) {
    if (lit.kind != syntax::LitKind::Str) return Error::unexpected_lit_type(lit);
    // The unescaped contents are needed, as the prefix belongs inside the quotes: "T: Clone"
    // becomes "where T: Clone".
    const Maybe<std::string> text = lit.string_value();
    if (!text) return Error::unknown_lit_str_value(lit);
    syntax::LitNode clause_lit;
    clause_lit.kind = syntax::LitKind::Str;
    clause_lit.text = syntax::Token::string_literal("where " + *text, lit.span.first).text;
    clause_lit.span = lit.span;
    // The clause conversion does the parsing, and its error is passed on unchanged.
    Result<syntax::WhereClauseNode> clause = FromMeta<syntax::WhereClauseNode>::from_value(clause_lit);
    if (!clause.ok()) return std::move(clause).take_error();
    // Only the predicates leave; the clause around them, with the added `where`, is dropped.
    return std::move(std::move(clause).take_value().predicates.items);
}

}  // namespace quorbet::from_meta
