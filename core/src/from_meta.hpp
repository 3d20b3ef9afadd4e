// `FromMeta`: reading a value from one attribute argument (a word, a list or a
// name-value), with defaults that reject every form and literal a type does not accept.
#pragma once

#include <string>
#include <string_view>

#include "error/mod.hpp"
#include "error/result.hpp"
#include "maybe.hpp"
#include "syntax/generics.hpp"
#include "syntax/lit.hpp"
#include "syntax/meta.hpp"
#include "syntax/path.hpp"
#include "vec.hpp"

namespace quorbet::from_meta {

using error::Error;
template <class T>
using Result = error::Result<T>;

// The conversion of a type `T`. A type opts in with a specialization that derives from
// `FromMetaDefaults<T>` and redeclares only the operations it accepts:
//
//     template <> struct FromMeta<Mode> : FromMetaDefaults<Mode> {
//         static Result<Mode> from_string(std::string_view text);
//     };
//
// Everything else keeps the default rejection. The option records add their own
// values (rename rules, defaults, shapes) beside them.
template <class T>
struct FromMeta;

namespace detail {

enum class Form { Word, List, NameValue };
[[nodiscard]] Form form_of(const syntax::MetaNode& item);
[[nodiscard]] const Vec<syntax::NestedNode>& list_items(const syntax::MetaNode& item);
[[nodiscard]] const syntax::LitNode& value_lit(const syntax::MetaNode& item);

// The errors of the defaults, kept out of line so each instantiation stays small.
[[nodiscard]] Error unsupported_word();
[[nodiscard]] Error unsupported_list();
[[nodiscard]] Error unexpected_string();
[[nodiscard]] Error unexpected_char();
[[nodiscard]] Error unexpected_bool();
// A literal decoded for the conversions: which of from_string, from_char and from_bool
// it goes to, with the value; or the error of a literal that goes to none. Decoded
// out of line, so each conversion's dispatch is only the switch.
struct LitValue {
    enum class Kind { String, Char, Bool, Refused } kind = Kind::Refused;
    std::string text;
    char32_t ch = 0;
    bool flag = false;
    Maybe<Error> refusal;
};
[[nodiscard]] LitValue decode_lit(const syntax::LitNode& lit);

}  // namespace detail

// The seven operations with their defaults. The dispatching ones call through
// `FromMeta<T>`, so an override in the specialization is the one reached.
template <class T>
struct FromMetaDefaults {
    // Dispatches on the form; an error is spanned at the whole item unless it already
    // has a span.
    [[nodiscard]] static Result<T> from_meta(const syntax::MetaNode& item);
    [[nodiscard]] static Result<T> from_word();
    // The list's nested items, in order; empty for `name()`.
    [[nodiscard]] static Result<T> from_list(const Vec<syntax::NestedNode>& items);
    // Dispatches on the literal kind; an error is spanned at the literal unless it
    // already has a span.
    [[nodiscard]] static Result<T> from_value(const syntax::LitNode& lit);
    // The unescaped contents of a string literal.
    [[nodiscard]] static Result<T> from_string(std::string_view text);
    [[nodiscard]] static Result<T> from_char(char32_t value);
    [[nodiscard]] static Result<T> from_bool(bool value);

private:
    [[nodiscard]] static Result<T> dispatch_form(const syntax::MetaNode& item);
    [[nodiscard]] static Result<T> dispatch_lit(const syntax::LitNode& lit);
};

// Reads `T` from an attribute argument.
template <class T>
[[nodiscard]] Result<T> from_meta(const syntax::MetaNode& item) {
    return FromMeta<T>::from_meta(item);
}

// Reads `T` from a literal, as a list item known to be one.
template <class T>
[[nodiscard]] Result<T> from_value(const syntax::LitNode& lit) {
    return FromMeta<T>::from_value(lit);
}

template <class T>
Result<T> FromMetaDefaults<T>::from_meta(const syntax::MetaNode& item) {
    Result<T> result = dispatch_form(item);
    if (result.ok()) return result;
    return std::move(result).take_error().with_span(item);
}

template <class T>
Result<T> FromMetaDefaults<T>::dispatch_form(const syntax::MetaNode& item) {
    switch (detail::form_of(item)) {
        case detail::Form::Word: return FromMeta<T>::from_word();
        case detail::Form::List: return FromMeta<T>::from_list(detail::list_items(item));
        case detail::Form::NameValue: break;
    }
    return FromMeta<T>::from_value(detail::value_lit(item));
}

template <class T>
Result<T> FromMetaDefaults<T>::from_word() {
    return detail::unsupported_word();
}

template <class T>
Result<T> FromMetaDefaults<T>::from_list(const Vec<syntax::NestedNode>&) {
    return detail::unsupported_list();
}

template <class T>
Result<T> FromMetaDefaults<T>::from_value(const syntax::LitNode& lit) {
    Result<T> result = dispatch_lit(lit);
    if (result.ok()) return result;
    return std::move(result).take_error().with_span(lit);
}

template <class T>
Result<T> FromMetaDefaults<T>::dispatch_lit(const syntax::LitNode& lit) {
    detail::LitValue value = detail::decode_lit(lit);
    switch (value.kind) {
        case detail::LitValue::Kind::String: return FromMeta<T>::from_string(value.text);
        case detail::LitValue::Kind::Char: return FromMeta<T>::from_char(value.ch);
        case detail::LitValue::Kind::Bool: return FromMeta<T>::from_bool(value.flag);
        case detail::LitValue::Kind::Refused: break;
    }
    return std::move(*value.refusal);
}

template <class T>
Result<T> FromMetaDefaults<T>::from_string(std::string_view) {
    return detail::unexpected_string();
}

template <class T>
Result<T> FromMetaDefaults<T>::from_char(char32_t) {
    return detail::unexpected_char();
}

template <class T>
Result<T> FromMetaDefaults<T>::from_bool(bool) {
    return detail::unexpected_bool();
}

// Built-ins. Their bodies, and the defaults they keep, are compiled once in from_meta.cpp.

// A word is true; `true`/`false` as a boolean or a string literal.
template <>
struct FromMeta<bool> : FromMetaDefaults<bool> {
    [[nodiscard]] static Result<bool> from_word();
    [[nodiscard]] static Result<bool> from_string(std::string_view text);
    [[nodiscard]] static Result<bool> from_bool(bool value);
};

// Only the word.
template <>
struct FromMeta<error::Unit> : FromMetaDefaults<error::Unit> {
    [[nodiscard]] static Result<error::Unit> from_word();
};

template <>
struct FromMeta<std::string> : FromMetaDefaults<std::string> {
    [[nodiscard]] static Result<std::string> from_string(std::string_view text);
};

// A string literal holding exactly one path, as `with = "a::b"`.
template <>
struct FromMeta<syntax::PathNode> : FromMetaDefaults<syntax::PathNode> {
    [[nodiscard]] static Result<syntax::PathNode> from_value(const syntax::LitNode& lit);
};

// A string literal holding a where clause, `where` included.
template <>
struct FromMeta<syntax::WhereClauseNode> : FromMetaDefaults<syntax::WhereClauseNode> {
    [[nodiscard]] static Result<syntax::WhereClauseNode> from_value(const syntax::LitNode& lit);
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
extern template struct FromMetaDefaults<std::string>;
extern template struct FromMetaDefaults<syntax::PathNode>;
extern template struct FromMetaDefaults<syntax::WhereClauseNode>;
extern template struct FromMetaDefaults<Vec<syntax::WherePredicateNode>>;

}  // namespace quorbet::from_meta
