// The engine's error value: a kind, the locations inside a nested attribute, and an
// optional span; combining errors into one and emitting them as compile errors.
// `Result<T>` is in error/result.hpp and `Accumulator` in error/accumulator.hpp.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "error/kind.hpp"
#include "base/maybe.hpp"
#include "base/str.hpp"
#include "base/string.hpp"
#include "syntax/token.hpp"
#include "base/vec.hpp"

namespace quorbet::syntax {
struct LitNode;
}  // namespace quorbet::syntax

namespace quorbet::error {

class Accumulator;
class Faults;
class IntoIter;
struct ErrorTestAccess;  // defined by the tests: builds kinds that have no constructor here

class Error {
public:
    // Out of line, compiled once rather than in every source that copies or drops one.
    Error(const Error& other);
    Error(Error&& other) noexcept;
    // Copied and moved by construction only, never assigned over.
    Error& operator=(const Error& other) = delete;
    Error& operator=(Error&& other) = delete;
    ~Error();

    // Inline over one shared constructor of the kinds that carry a text.
    [[nodiscard]] static Error custom(Str message) {
        return with_text(ErrorKind::Tag::Custom, message);
    }
    [[nodiscard]] static Error duplicate_field(Str name) {
        return with_text(ErrorKind::Tag::DuplicateField, name);
    }
    [[nodiscard]] static Error unknown_field(Str name);
    [[nodiscard]] static Error unsupported_format(Str format) {
        return with_text(ErrorKind::Tag::UnsupportedFormat, format);
    }
    [[nodiscard]] static Error unexpected_type(Str type) {
        return with_text(ErrorKind::Tag::UnexpectedType, type);
    }
    [[nodiscard]] static Error unknown_value(Str value) {
        return with_text(ErrorKind::Tag::UnknownValue, value);
    }

    // A path given as its segment identifiers, rendered joined by "::". A path
    // written with a leading `::` has no empty first segment, so it renders the same
    // as without it. For tests: defined in error/debug_views.cpp, which users' builds
    // leave out (the engine reports paths through util/path_to_string).
    [[nodiscard]] static Error duplicate_field_path(const Vec<String>& segments);
    [[nodiscard]] static Error unknown_field_path(const Vec<String>& segments);

    // `unexpected_type` with the literal kind's name, spanned at the literal.
    [[nodiscard]] static Error unexpected_lit_type(const syntax::LitNode& lit);
    // `unknown_value` with the string literal's unescaped contents, spanned at the
    // literal. A literal without a string value reports its source text instead.
    [[nodiscard]] static Error unknown_lit_str_value(const syntax::LitNode& lit);

    // No errors abandons the expansion; one error is returned as it is; more become
    // one `Multiple` error without locations or span.
    [[nodiscard]] static Error multiple(Vec<Error> errors);
    // An armed, empty accumulator that reports to `faults` if dropped unfinished
    // (error/accumulator.hpp).
    [[nodiscard]] static Accumulator accumulator(Faults& faults);

    // Sets the span unless there is one already: the innermost node that knows a
    // span decides where the compiler points.
    [[nodiscard]] Error with_span(syntax::SpanRange span) &&;
    [[nodiscard]] Error with_span(const syntax::Token& token) &&;
    template <typename Node,
              typename = decltype(std::declval<const Node&>().span_range())>
    [[nodiscard]] Error with_span(const Node& node) && {
        return std::move(*this).with_span(syntax::SpanRange(node.span_range()));
    }

    [[nodiscard]] bool has_span() const { return span_.has_value(); }
    [[nodiscard]] Maybe<syntax::SpanRange> span() const { return span_; }
    [[nodiscard]] const Vec<String>& locations() const { return locations_; }
    [[nodiscard]] const ErrorKind& kind() const { return kind_; }

    // The kind's message, then " at " and the locations joined by "/" when there are
    // any. The span never shows.
    void write(String& out) const;
    [[nodiscard]] String to_string() const;

    // An error whose members are all leaves, in depth-first order, each carrying the
    // locations of its `Multiple` ancestors (outermost first) ahead of its own.
    // This and into_iter are for tests: defined in error/debug_views.cpp, which
    // users' builds leave out.
    [[nodiscard]] Error flatten() &&;
    // The members of a `Multiple` exactly as stored, or the error itself once.
    [[nodiscard]] IntoIter into_iter() &&;
    // One compile error per leaf: at its span with the bare kind message, or at the
    // call site with the full display when it has no span.
    [[nodiscard]] syntax::TokenStream write_errors() &&;

private:
    friend struct ErrorTestAccess;

    explicit Error(ErrorKind kind) : kind_(std::move(kind)) {}
    // An error of a kind whose payload is a text.
    static Error with_text(ErrorKind::Tag tag, Str text);

    static void collect_leaves(Error error, const Vec<String>& outer_locations,
                               Vec<Error>& out);

    ErrorKind kind_;
    Vec<String> locations_;
    Maybe<syntax::SpanRange> span_;
};

// What an `IntoIter` walks: a single error yielded once, or the list of a `Multiple`.
class IntoIterEnum {
public:
    [[nodiscard]] static IntoIterEnum single(Error error);
    [[nodiscard]] static IntoIterEnum multiple(Vec<Error> errors);

    [[nodiscard]] Maybe<Error> next();

private:
    explicit IntoIterEnum(Vec<Error> list) : list_(std::move(list)) {}

    Vec<Error> list_;  // a single error is a list of one
    std::size_t next_ = 0;
};

// The members of an error, taken by value. Also a single-pass range:
// `for (Error& e : std::move(error).into_iter())`.
class IntoIter {
public:
    explicit IntoIter(IntoIterEnum inner) : inner_(std::move(inner)) {}

    [[nodiscard]] Maybe<Error> next() { return inner_.next(); }

    class iterator {
    public:
        Error& operator*() { return *current_; }
        iterator& operator++() {
            current_ = owner_->next();
            return *this;
        }
        friend bool operator==(const iterator& a, const iterator& b) {
            return a.current_.has_value() == b.current_.has_value();
        }
        friend bool operator!=(const iterator& a, const iterator& b) { return !(a == b); }

    private:
        friend class IntoIter;
        explicit iterator(IntoIter* owner) : owner_(owner) {
            if (owner_ != nullptr) current_ = owner_->next();
        }

        IntoIter* owner_;
        Maybe<Error> current_;
    };

    [[nodiscard]] iterator begin() { return iterator(this); }
    [[nodiscard]] iterator end() { return iterator(nullptr); }

private:
    IntoIterEnum inner_;
};

}  // namespace quorbet::error
