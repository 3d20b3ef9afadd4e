// Errors: constructors, spans, display, flattening, iteration and emission.
#include "error/mod.hpp"

#include "base/abandon.hpp"
#include "base/invariant.hpp"
#include "error/result.hpp"
#include "base/maybe.hpp"
#include "syntax/compile_error.hpp"
#include "syntax/lit.hpp"

namespace quorbet::error {
namespace detail {
// Implements the error value and the error half of every Result. Factories wrap a kind in an
// Error, with_span fills in a position if none is set, and write_errors consumes the error,
// flattens its tree through collect_leaves and emits one compile error per leaf. In ResultError
// the optional error decides which side of a Result is alive, and reading the other side ends in
// result_has_no.
void result_has_no(const char* side) {
    String message("Result has no ");
    message += side;
    invariant_failed(message.c_str());
}

ResultError::ResultError(Error&& error) : error_(std::move(error)) {}
ResultError::ResultError(ResultError&& other) noexcept = default;
ResultError& ResultError::operator=(ResultError&& other) noexcept = default;
ResultError::~ResultError() = default;

// The pointer is handed through and never dereferenced here, so a caller may form it before
// knowing whether a value lives there.
void* ResultError::checked_value(void* value) const {
    if (error_) result_has_no("value");
    return value;
}

Error ResultError::take_error() && {
    if (!error_) result_has_no("error");
    // Only the contents are moved out: error_ stays engaged, so ok() remains false and the
    // Result's destructor does not destroy a value that was never constructed.
    return std::move(*error_);
}

void ResultError::span_error(syntax::SpanRange span) {
    // with_span returns a new Error by value, so the old one has been moved out completely before
    // error_ is replaced.
    if (error_) error_ = std::move(*error_).with_span(span);
}

}  // namespace detail

Error Error::with_text(ErrorKind::Tag tag, Str text) {
    Error error(ErrorKind{tag});
    // The tag-only constructor leaves text_ empty, so the append sets the whole payload.
    error.kind_.text_.append(text);
    return error;
}

Error Error::unknown_field(Str name) {
    return Error(ErrorKind::unknown_field(ErrorUnknownField(name)));
}

Error Error::unexpected_lit_type(const syntax::LitNode& lit) {
    return unexpected_type(syntax::lit_kind_name(lit.kind)).with_span(lit);
}

Error Error::unknown_lit_str_value(const syntax::LitNode& lit) {
    const Maybe<String> value = lit.string_value();
    return unknown_value(value ? *value : lit.text).with_span(lit);
}

Error Error::multiple(Vec<Error> errors) {
    // Checked first because the later lines need a member: front() reads one, and a Multiple built
    // here then holds at least two.
    if (errors.empty()) abandon("Can't deal with 0 errors");
    if (errors.size() == 1) return std::move(errors.front());
    return Error(ErrorKind::multiple(std::move(errors)));
}

Error Error::with_span(syntax::SpanRange span) && {
    if (!span_) span_ = span;
    return std::move(*this);
}

Error Error::with_span(const syntax::Token& token) && {
    return std::move(*this).with_span(syntax::SpanRange::of(token.span));
}

void Error::write(String& out) const {
    kind_.write(out);
    if (locations_.empty()) return;
    // With the locations "a" and "b" the display ends in " at a/b".
    out += " at ";
    for (std::size_t i = 0; i < locations_.size(); ++i) {
        if (i > 0) out += '/';
        out += locations_[i];
    }
}

String Error::to_string() const {
    String out;
    write(out);
    return out;
}

// Appends the leaves of `error` to `out`, each member of a `Multiple` first taking
// the locations of the `Multiple` ahead of its own. The `Multiple`'s span is dropped.
void Error::collect_leaves(Error error, const Vec<String>& outer_locations,
                           Vec<Error>& out) {
    Vec<String>& own = error.locations_;
    if (!outer_locations.empty()) {
        // The outer locations are copied, not moved, because the sibling members still need them.
        // Outer [a] and own [b] become [a, b].
        Vec<String> all(outer_locations);
        for (String& location : own) all.push_back(std::move(location));
        own = std::move(all);
    }
    if (!error.kind_.is_multiple()) {
        out.push_back(std::move(error));
        return;
    }
    Vec<Error> members = std::move(error.kind_).take_errors();
    // `own` refers to the by-value parameter's locations, which take_errors leaves alone, so it
    // stays valid for every member. By now it includes the outer locations as well.
    for (Error& member : members) collect_leaves(std::move(member), own, out);
}

syntax::TokenStream Error::write_errors() && {
    Vec<Error> leaves;
    collect_leaves(std::move(*this), {}, leaves);
    // Error::multiple refuses an empty list, but ErrorKind::multiple does not, so a tree can have
    // no leaves. Returning an empty stream would let the failure pass without a message.
    if (leaves.empty()) abandon("Can't deal with 0 errors");
    syntax::TokenStream out;
    for (const Error& leaf : leaves) {
        const bool spanned = leaf.span_.has_value();
        out.append(syntax::compile_error(spanned ? leaf.kind_.to_string() : leaf.to_string(),
                                         spanned ? *leaf.span_ : syntax::SpanRange::call_site()));
    }
    return out;
}

Error::Error(const Error& other) = default;
Error::Error(Error&& other) noexcept = default;
Error::~Error() = default;

}  // namespace quorbet::error
