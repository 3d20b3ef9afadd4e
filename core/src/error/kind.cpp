// Error kinds: construction and the message of each kind.
#include "error/kind.hpp"

#include "error/mod.hpp"
#include "base/maybe.hpp"

namespace quorbet::error {

ErrorUnknownField::ErrorUnknownField(String name, Maybe<String> suggestion)
    : name_(std::move(name)), suggestion_(std::move(suggestion)) {}

ErrorUnknownField::ErrorUnknownField(Str name) : name_(name) {}

void ErrorUnknownField::write(String& out) const {
    out += "Unknown field: `";
    out += name_;
    out += '`';
    if (suggestion_) {
        out += ". Did you mean `";
        out += *suggestion_;
        out += "`?";
    }
}

String ErrorUnknownField::to_string() const {
    String out;
    write(out);
    return out;
}

ErrorKind::ErrorKind(Tag tag) : tag_(tag) {}
ErrorKind::ErrorKind(Tag tag, String text) : tag_(tag), text_(std::move(text)) {}
ErrorKind::ErrorKind(const ErrorKind& other) = default;
ErrorKind::ErrorKind(ErrorKind&& other) noexcept = default;
ErrorKind& ErrorKind::operator=(const ErrorKind& other) = default;
ErrorKind& ErrorKind::operator=(ErrorKind&& other) noexcept = default;
ErrorKind::~ErrorKind() = default;

ErrorKind ErrorKind::custom(String message) {
    return ErrorKind(Tag::Custom, std::move(message));
}
ErrorKind ErrorKind::duplicate_field(String name) {
    return ErrorKind(Tag::DuplicateField, std::move(name));
}
ErrorKind ErrorKind::missing_field(String name) {
    return ErrorKind(Tag::MissingField, std::move(name));
}
ErrorKind ErrorKind::unsupported_shape(String shape) {
    return ErrorKind(Tag::UnsupportedShape, std::move(shape));
}
ErrorKind ErrorKind::unsupported_format(String format) {
    return ErrorKind(Tag::UnsupportedFormat, std::move(format));
}
ErrorKind ErrorKind::unexpected_type(String type) {
    return ErrorKind(Tag::UnexpectedType, std::move(type));
}
ErrorKind ErrorKind::unknown_value(String value) {
    return ErrorKind(Tag::UnknownValue, std::move(value));
}

ErrorKind ErrorKind::unknown_field(ErrorUnknownField field) {
    ErrorKind kind(Tag::UnknownField);
    kind.unknown_field_ = std::move(field);
    return kind;
}

ErrorKind ErrorKind::too_few_items(std::size_t min) {
    ErrorKind kind(Tag::TooFewItems);
    kind.count_ = min;
    return kind;
}

ErrorKind ErrorKind::too_many_items(std::size_t max) {
    ErrorKind kind(Tag::TooManyItems);
    kind.count_ = max;
    return kind;
}

ErrorKind ErrorKind::multiple(Vec<Error> errors) {
    ErrorKind kind(Tag::Multiple);
    kind.errors_ = std::move(errors);
    return kind;
}

Vec<Error> ErrorKind::take_errors() && { return std::move(errors_); }

namespace {

// "{prefix}`{text}`": every text payload is quoted in backticks.
void write_quoted(String& out, Str prefix, const String& text) {
    out += prefix;
    out += '`';
    out += text;
    out += '`';
}

// One member reads as itself; any other count is listed inside "Multiple errors: (...)".
void write_multiple(String& out, const Vec<Error>& errors) {
    if (errors.size() == 1) {
        errors.front().write(out);
        return;
    }
    out += "Multiple errors: (";
    for (std::size_t i = 0; i < errors.size(); ++i) {
        if (i > 0) out += ", ";
        errors[i].write(out);
    }
    out += ')';
}

}  // namespace

void ErrorKind::write(String& out) const {
    switch (tag_) {
        case Tag::Custom: out += text_; return;
        case Tag::DuplicateField: write_quoted(out, "Duplicate field ", text_); return;
        case Tag::MissingField: write_quoted(out, "Missing field ", text_); return;
        case Tag::UnsupportedShape: write_quoted(out, "Unsupported shape ", text_); return;
        case Tag::UnknownField:
            if (unknown_field_) unknown_field_->write(out);
            return;
        case Tag::UnsupportedFormat:
            write_quoted(out, "Unexpected meta-item format ", text_);
            return;
        case Tag::UnexpectedType: write_quoted(out, "Unexpected literal type ", text_); return;
        case Tag::UnknownValue: write_quoted(out, "Unknown literal value ", text_); return;
        case Tag::TooFewItems:
            out += "Too few items: Expected at least ";
            out += quorbet::to_string(count_);
            return;
        case Tag::TooManyItems:
            out += "Too many items: Expected no more than ";
            out += quorbet::to_string(count_);
            return;
        case Tag::Multiple: write_multiple(out, errors_); return;
    }
}

String ErrorKind::to_string() const {
    String out;
    write(out);
    return out;
}

}  // namespace quorbet::error
