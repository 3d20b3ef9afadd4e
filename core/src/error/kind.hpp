// The kinds of error, their payloads and their messages; the payload of an
// unknown-field error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "base/maybe.hpp"
#include "base/str.hpp"
#include "base/string.hpp"
#include "base/vec.hpp"

namespace quorbet::error {

class Error;

// An unrecognised field name and, perhaps, a known name the user may have meant.
class ErrorUnknownField {
public:
    // For tests: defined in error/debug_views.cpp, which users' builds leave out.
    explicit ErrorUnknownField(String name, Maybe<String> suggestion);
    // A name with no suggestion: the only form the derives themselves report.
    explicit ErrorUnknownField(Str name);

    [[nodiscard]] const String& name() const { return name_; }
    [[nodiscard]] const Maybe<String>& suggestion() const { return suggestion_; }

    // "Unknown field: `name`", then ". Did you mean `suggestion`?" when there is one.
    void write(String& out) const;
    // For tests: defined in error/debug_views.cpp, which users' builds leave out.
    [[nodiscard]] String to_string() const;

private:
    String name_;
    Maybe<String> suggestion_;
};

// What went wrong, with its payload. Only the payload member that belongs to the
// tag is meaningful; the accessors of the others return empty values.
class ErrorKind {
public:
    enum class Tag : std::uint8_t {
        Custom,
        DuplicateField,
        MissingField,
        UnsupportedShape,
        UnknownField,
        UnsupportedFormat,
        UnexpectedType,
        UnknownValue,
        TooFewItems,
        TooManyItems,
        Multiple,
    };

    // Inline over the few shared constructors: one function for every kind with a text.
    [[nodiscard]] static ErrorKind custom(String message) {
        return ErrorKind(Tag::Custom, std::move(message));
    }
    [[nodiscard]] static ErrorKind duplicate_field(String name) {
        return ErrorKind(Tag::DuplicateField, std::move(name));
    }
    [[nodiscard]] static ErrorKind missing_field(String name) {
        return ErrorKind(Tag::MissingField, std::move(name));
    }
    [[nodiscard]] static ErrorKind unsupported_shape(String shape) {
        return ErrorKind(Tag::UnsupportedShape, std::move(shape));
    }
    [[nodiscard]] static ErrorKind unknown_field(ErrorUnknownField field);
    [[nodiscard]] static ErrorKind unsupported_format(String format) {
        return ErrorKind(Tag::UnsupportedFormat, std::move(format));
    }
    [[nodiscard]] static ErrorKind unexpected_type(String type) {
        return ErrorKind(Tag::UnexpectedType, std::move(type));
    }
    [[nodiscard]] static ErrorKind unknown_value(String value) {
        return ErrorKind(Tag::UnknownValue, std::move(value));
    }
    // The kinds with a count are for tests: their constructor is defined in
    // error/debug_views.cpp, which users' builds leave out.
    [[nodiscard]] static ErrorKind too_few_items(std::size_t min) {
        return ErrorKind(Tag::TooFewItems, min);
    }
    [[nodiscard]] static ErrorKind too_many_items(std::size_t max) {
        return ErrorKind(Tag::TooManyItems, max);
    }
    [[nodiscard]] static ErrorKind multiple(Vec<Error> errors);

    // Out of line: `Error` is incomplete here, and the list of a `Multiple` holds it.
    ErrorKind(const ErrorKind& other);
    ErrorKind(ErrorKind&& other) noexcept;
    // Copied and moved by construction only, never assigned over.
    ErrorKind& operator=(const ErrorKind& other) = delete;
    ErrorKind& operator=(ErrorKind&& other) = delete;
    ~ErrorKind();

    [[nodiscard]] Tag tag() const { return tag_; }
    [[nodiscard]] bool is_multiple() const { return tag_ == Tag::Multiple; }
    // The text payload of Custom, DuplicateField, MissingField, UnsupportedShape,
    // UnsupportedFormat, UnexpectedType and UnknownValue.
    [[nodiscard]] const String& text() const { return text_; }
    // UnknownField.
    [[nodiscard]] const Maybe<ErrorUnknownField>& unknown_field() const {
        return unknown_field_;
    }
    // TooFewItems and TooManyItems.
    [[nodiscard]] std::size_t count() const { return count_; }
    // Multiple.
    [[nodiscard]] const Vec<Error>& errors() const { return errors_; }
    [[nodiscard]] Vec<Error> take_errors() &&;

    // The kind's message; a Multiple writes the full display of its members.
    void write(String& out) const;
    [[nodiscard]] String to_string() const;

private:
    friend class Error;  // builds the kinds with a text payload through one constructor

    explicit ErrorKind(Tag tag);
    ErrorKind(Tag tag, String text);
    ErrorKind(Tag tag, std::size_t count);

    Tag tag_;
    String text_;
    Maybe<ErrorUnknownField> unknown_field_;
    std::size_t count_ = 0;
    Vec<Error> errors_;
};

}  // namespace quorbet::error
