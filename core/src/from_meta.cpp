// The form and literal routing of `FromMeta`, its default refusals, and the built-in
// conversions.
#include "from_meta.hpp"

#include <utility>

#include "base/maybe.hpp"
#include "syntax/parse_str.hpp"
#include "syntax/token.hpp"

namespace quorbet::from_meta {

namespace detail {

// Works out which operation an attribute argument calls for, and implements the built-in
// conversions. route_meta chooses by the argument's form and route_lit by the literal's kind; both
// fill a Route, which FromMetaDefaults<T>::follow turns into a call of the conversion's override
// or into refusal(). The route's span is applied to the error only afterwards, so an error that
// already has a span keeps it. A Route points into the item or literal it was made from, which
// must outlive it.
Error Route::refusal() const {
    switch (op) {
        case Op::Word: return Error::unsupported_format("word");
        case Op::List: return Error::unsupported_format("list");
        case Op::String: return Error::unexpected_type("string");
        case Op::Char: return Error::unexpected_type("char");
        case Op::Bool: return Error::unexpected_type("bool");
        case Op::BadString: return Error::unknown_lit_str_value(*lit);
        case Op::Value:
        case Op::LitType: break;
    }
    // Needs lit to be set, as route_meta and route_lit do before they choose Value or LitType. A
    // default Route also has the op LitType but a null lit, so it must be filled before it is
    // refused.
    return Error::unexpected_lit_type(*lit);
}

void route_meta(const syntax::MetaNode& item, Accepts accepts, Route& route) {
    if (const syntax::MetaNameValue* name_value = item.as_name_value()) {
        // For a bool, `x = true` goes on to from_bool this way. Returning here also keeps the span
        // at the literal, where falling through would widen it to the whole item.
        if (!accepts.value) return route_lit(name_value->lit, route);
    }
    route.span = item.span_range();
    if (const syntax::MetaList* list = item.as_list()) {
        route.op = Route::Op::List;
        route.items = &list->nested.items;
    } else if (const syntax::MetaNameValue* name_value = item.as_name_value()) {
        route.op = Route::Op::Value;
        route.lit = &name_value->lit;
    } else {
        route.op = Route::Op::Word;
    }
}

void route_lit(const syntax::LitNode& lit, Route& route) {
    route.span = lit.span_range();
    route.lit = &lit;
    // Set before the switch so that each early return below, for an unreadable char or bool or a
    // kind without a case, leaves a refusal that names the literal's kind.
    route.op = Route::Op::LitType;
    switch (lit.kind) {
        case syntax::LitKind::Str: {
            Maybe<String> text = lit.string_value();
            if (!text) {
                // Kept apart from String so that even a conversion that accepts strings refuses
                // it, reporting the literal's source text as an unknown value.
                route.op = Route::Op::BadString;
                return;
            }
            route.op = Route::Op::String;
            route.text = std::move(*text);
            return;
        }
        case syntax::LitKind::Char: {
            const Maybe<char32_t> value = lit.char_value();
            if (!value) return;
            route.op = Route::Op::Char;
            route.ch = *value;
            return;
        }
        case syntax::LitKind::Bool: {
            const Maybe<bool> value = lit.bool_value();
            if (!value) return;
            route.op = Route::Op::Bool;
            route.flag = *value;
            return;
        }
        default: return;
    }
}

}  // namespace detail

// These pair with the extern template declarations in the header. A type declared there but not
// instantiated here would leave its users with unresolved symbols.
template struct FromMetaDefaults<bool>;
template struct FromMetaDefaults<error::Unit>;
template struct FromMetaDefaults<String>;
template struct FromMetaDefaults<syntax::PathNode>;
template struct FromMetaDefaults<Vec<syntax::WherePredicateNode>>;

Result<bool> FromMeta<bool>::from_word() { return true; }

// Exactly "true" or "false"; the literal's span is added where the literal is routed.
Result<bool> FromMeta<bool>::from_string(Str text) {
    if (text == "true") return true;
    if (text == "false") return false;
    return Error::unknown_value(text);
}

Result<bool> FromMeta<bool>::from_bool(bool value) { return value; }

Result<error::Unit> FromMeta<error::Unit>::from_word() { return error::Unit{}; }

Result<String> FromMeta<String>::from_string(Str text) {
    return String(text);
}

Result<syntax::PathNode> FromMeta<syntax::PathNode>::from_value(const syntax::LitNode& lit) {
    // route_meta passes on a name-value's literal without looking at its kind, so the kind is
    // checked here.
    if (lit.kind != syntax::LitKind::Str) return Error::unexpected_lit_type(lit);
    syntax::ParsedStr<syntax::PathNode> parsed = syntax::parse_path_str(lit);
    // from_meta::from_value returns this result without adding a span, so the errors made here
    // have to carry the literal's span themselves.
    if (!parsed.ok()) return Error::unknown_lit_str_value(lit);
    return std::move(*parsed.value);
}

// A failure names the text as it was parsed, "where " in front of the contents.
Result<Vec<syntax::WherePredicateNode>>
FromMeta<Vec<syntax::WherePredicateNode>>::from_value(const syntax::LitNode& lit) {
    if (lit.kind != syntax::LitKind::Str) return Error::unexpected_lit_type(lit);
    syntax::ParsedStr<Vec<syntax::WherePredicateNode>> parsed = syntax::parse_where_predicates_str(lit);
    if (parsed.ok()) return std::move(*parsed.value);
    // Contents of "T Clone" that fail to parse are reported as `where T Clone`. A string that does
    // not unescape has no contents to put the prefix on, so its source text is reported instead.
    const Maybe<String> text = lit.string_value();
    if (!text) return Error::unknown_lit_str_value(lit);
    return Error::unknown_value("where " + *text).with_span(lit.span);
}

}  // namespace quorbet::from_meta
