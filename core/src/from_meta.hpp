// `FromMeta`: reading a value from one attribute argument (a word, a list or a
// name-value), with defaults that reject every form and literal a type does not accept.
#pragma once

#include <type_traits>
#include <utility>

#include "error/mod.hpp"
#include "error/result.hpp"
#include "base/maybe.hpp"
#include "base/str.hpp"
#include "base/string.hpp"
#include "syntax/generics.hpp"
#include "syntax/lit.hpp"
#include "syntax/meta.hpp"
#include "syntax/parse_str.hpp"
#include "syntax/path.hpp"
#include "base/vec.hpp"

namespace quorbet::from_meta {

using error::Error;
template <class T>
using Result = error::Result<T>;

// The conversion of a type `T`. A type opts in with a specialization that derives from
// `FromMetaDefaults<T>` and redeclares only the operations it accepts:
//
//     template <> struct FromMeta<Mode> : FromMetaDefaults<Mode> {
//         static Result<Mode> from_string(Str text);
//     };
//
// Everything else keeps the default rejection. The option records add their own
// values (rename rules, defaults, shapes) beside them.
template <class T>
struct FromMeta;

namespace detail {

// The defaults of the five leaf operations, declared only. They return `Error`, not
// `Result<T>`, so that the dispatch can tell an override (which returns `Result<T>`)
// from a default at compile time; it never calls a default, the route building the
// refusal instead, so they have no bodies to compile (a direct call does not link).
struct Refusals {
    [[nodiscard]] static Error from_word();
    [[nodiscard]] static Error from_list(const Vec<syntax::NestedNode>& items);
    [[nodiscard]] static Error from_string(Str text);
    [[nodiscard]] static Error from_char(char32_t value);
    [[nodiscard]] static Error from_bool(bool value);
};

// Which leaf operations a conversion overrides; `value`: whether it reads a literal
// itself (`from_value`), else a literal is read by its kind.
struct Accepts {
    bool word, list, string, ch, flag, value;
};

// Where the default dispatch of an argument or a literal leads: the operation the form
// or the literal's kind calls for, with its argument. Where the conversion does not
// override that operation, or the literal cannot be read (`BadString`, a string that
// does not unescape; `LitType`, a literal of no readable kind), the route leads to its
// refusal, built only then. The caller spans the operation's error at `span` unless it
// has one. Worked out out of line and filled in place, so each conversion keeps only
// the calls of what it overrides.
struct Route {
    enum class Op { Word, List, Value, String, Char, Bool, BadString, LitType } op = Op::LitType;
    const Vec<syntax::NestedNode>* items = nullptr;
    const syntax::LitNode* lit = nullptr;
    String text;
    char32_t ch = 0;
    bool flag = false;
    syntax::SpanRange span;

    // The default's error for the operation, not spanned yet.
    [[nodiscard]] Error refusal() const;
};
// By the form: a word, a list, or a name-value's literal, for `from_value` or, where
// the conversion has none, by the literal's kind (spanned at the literal).
void route_meta(const syntax::MetaNode& item, Accepts accepts, Route& route);
// By the literal kind: a string, a char or a bool literal.
void route_lit(const syntax::LitNode& lit, Route& route);

}  // namespace detail

// The seven operations with their defaults. The dispatching ones call through
// `FromMeta<T>`, so an override in the specialization is the one reached; an override
// returns `Result<T>`.
template <class T>
struct FromMetaDefaults : detail::Refusals {
    // Dispatches on the form; an error is spanned at the whole item unless it already
    // has a span.
    [[nodiscard]] static Result<T> from_meta(const syntax::MetaNode& item);
    // Inherited from `Refusals`: `from_word()`; `from_list(items)`, the list's nested
    // items in order (empty for `name()`); `from_string(text)`, the unescaped contents
    // of a string literal; `from_char(value)`; `from_bool(value)`. A conversion may add
    // `from_value(lit)`, which reads a name-value's literal whatever its kind; without
    // it a literal is read by its kind (`from_meta::from_value`).

    // The result of the operation a route leads to, not spanned yet.
    [[nodiscard]] static Result<T> follow(detail::Route& route);
};

namespace detail {

template <class F, class = void>
struct HasFromValue : std::false_type {};
template <class F>
struct HasFromValue<F, std::void_t<decltype(F::from_value(std::declval<const syntax::LitNode&>()))>>
    : std::true_type {};

template <class T, class F = FromMeta<T>>
constexpr Accepts accepts_of{
    std::is_same_v<decltype(F::from_word()), Result<T>>,
    std::is_same_v<decltype(F::from_list(std::declval<const Vec<syntax::NestedNode>&>())), Result<T>>,
    std::is_same_v<decltype(F::from_string(Str())), Result<T>>,
    std::is_same_v<decltype(F::from_char(char32_t())), Result<T>>,
    std::is_same_v<decltype(F::from_bool(bool())), Result<T>>,
    HasFromValue<F>::value,
};

}  // namespace detail

// Reads `T` from an attribute argument: the conversion's own `from_meta`, named
// rather than wrapped, so no forwarding body is compiled per type.
template <class T>
inline constexpr Result<T> (*from_meta)(const syntax::MetaNode& item) = &FromMeta<T>::from_meta;

// Reads `T` from a literal, as a list item known to be one: by the conversion's
// `from_value`, else by the literal's kind, an error spanned at the literal unless it
// already has a span.
template <class T>
[[nodiscard]] Result<T> from_value(const syntax::LitNode& lit) {
    if constexpr (detail::accepts_of<T>.value) {
        return FromMeta<T>::from_value(lit);
    } else {
        detail::Route route;
        detail::route_lit(lit, route);
        Result<T> result = FromMeta<T>::follow(route);
        result.span_error(route.span);
        return result;
    }
}

template <class T>
Result<T> FromMetaDefaults<T>::from_meta(const syntax::MetaNode& item) {
    detail::Route route;
    detail::route_meta(item, detail::accepts_of<T>, route);
    Result<T> result = follow(route);
    result.span_error(route.span);
    return result;
}

// Only the operations `T` overrides are called here; the route refuses the others.
template <class T>
Result<T> FromMetaDefaults<T>::follow(detail::Route& route) {
    using F = FromMeta<T>;
    using Op = detail::Route::Op;
    constexpr detail::Accepts accepts = detail::accepts_of<T>;
    switch (route.op) {
        case Op::Word:
            if constexpr (accepts.word) return F::from_word();
            break;
        case Op::List:
            if constexpr (accepts.list) return F::from_list(*route.items);
            break;
        case Op::Value:
            if constexpr (accepts.value) return F::from_value(*route.lit);
            break;
        case Op::String:
            if constexpr (accepts.string) return F::from_string(route.text);
            break;
        case Op::Char:
            if constexpr (accepts.ch) return F::from_char(route.ch);
            break;
        case Op::Bool:
            if constexpr (accepts.flag) return F::from_bool(route.flag);
            break;
        case Op::BadString:
        case Op::LitType: break;
    }
    return route.refusal();
}

// Built-ins. Their bodies, and the defaults they keep, are compiled once in from_meta.cpp,
// but for the where clause's.

// A word is true; `true`/`false` as a boolean or a string literal.
template <>
struct FromMeta<bool> : FromMetaDefaults<bool> {
    [[nodiscard]] static Result<bool> from_word();
    [[nodiscard]] static Result<bool> from_string(Str text);
    [[nodiscard]] static Result<bool> from_bool(bool value);
};

// Only the word.
template <>
struct FromMeta<error::Unit> : FromMetaDefaults<error::Unit> {
    [[nodiscard]] static Result<error::Unit> from_word();
};

template <>
struct FromMeta<String> : FromMetaDefaults<String> {
    [[nodiscard]] static Result<String> from_string(Str text);
};

// A string literal holding exactly one path, as `with = "a::b"`.
template <>
struct FromMeta<syntax::PathNode> : FromMetaDefaults<syntax::PathNode> {
    [[nodiscard]] static Result<syntax::PathNode> from_value(const syntax::LitNode& lit);
};

// A string literal holding a where clause, `where` included. No option of the engine
// reads one, so this conversion and its defaults are compiled only where used.
template <>
struct FromMeta<syntax::WhereClauseNode> : FromMetaDefaults<syntax::WhereClauseNode> {
    [[nodiscard]] static Result<syntax::WhereClauseNode> from_value(const syntax::LitNode& lit) {
        if (lit.kind != syntax::LitKind::Str) return Error::unexpected_lit_type(lit);
        syntax::ParsedStr<syntax::WhereClauseNode> parsed = syntax::parse_where_clause_str(lit);
        if (!parsed.ok()) return Error::unknown_lit_str_value(lit);
        return std::move(*parsed.value);
    }
};

// A string literal holding where predicates without `where`, as `bound = "T: Clone"`.
template <>
struct FromMeta<Vec<syntax::WherePredicateNode>>
    : FromMetaDefaults<Vec<syntax::WherePredicateNode>> {
    [[nodiscard]] static Result<Vec<syntax::WherePredicateNode>> from_value(
        const syntax::LitNode& lit);
};

// `T`'s conversion of the same argument, made present. An absent option is the
// caller's decision: it never calls the conversion for an argument not given.
template <class T>
struct FromMeta<Maybe<T>> : FromMetaDefaults<Maybe<T>> {
    [[nodiscard]] static Result<Maybe<T>> from_meta(const syntax::MetaNode& item) {
        Result<T> inner = FromMeta<T>::from_meta(item);
        if (!inner.ok()) return std::move(inner).take_error();
        return Maybe<T>(std::move(inner).take_value());
    }
};

extern template struct FromMetaDefaults<bool>;
extern template struct FromMetaDefaults<error::Unit>;
extern template struct FromMetaDefaults<String>;
extern template struct FromMetaDefaults<syntax::PathNode>;
extern template struct FromMetaDefaults<Vec<syntax::WherePredicateNode>>;

}  // namespace quorbet::from_meta
