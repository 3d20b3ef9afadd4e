// Error kinds: construction and the message of each kind.
#include "error/kind.hpp"

#include "error/mod.hpp"
#include "base/maybe.hpp"

namespace quorbet::error {

// Builds error kinds and renders their messages. A kind keeps its payload in the member its tag
// selects, and ErrorKind::write switches on the tag to decide which member to read. A Multiple
// recurses: it writes whole errors through Error::write, which comes back to ErrorKind::write for
// the kind of each member. The write functions append to the caller's string and never clear it,
// so nested messages grow in one buffer.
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

ErrorKind::ErrorKind(Tag tag) : tag_(tag) {}
ErrorKind::ErrorKind(Tag tag, String text) : tag_(tag), text_(std::move(text)) {}
ErrorKind::ErrorKind(const ErrorKind& other) = default;
ErrorKind::ErrorKind(ErrorKind&& other) noexcept = default;
ErrorKind::~ErrorKind() = default;

ErrorKind ErrorKind::unknown_field(ErrorUnknownField field) {
    ErrorKind kind(Tag::UnknownField);
    kind.unknown_field_.emplace(std::move(field));
    return kind;
}

ErrorKind ErrorKind::multiple(Vec<Error> errors) {
    ErrorKind kind(Tag::Multiple);
    kind.errors_ = std::move(errors);
    return kind;
}

// The tag stays Multiple after the list has been moved out, so is_multiple() still holds for a
// kind whose members are gone.
Vec<Error> ErrorKind::take_errors() && { return std::move(errors_); }

namespace {

// One member reads as itself; any other count is listed inside "Multiple errors: (...)".
void write_multiple(String& out, const Vec<Error>& errors) {
    if (errors.size() == 1) {
        errors.front().write(out);
        return;
    }
    // Two members read, for example, "Multiple errors: (Missing field `a`, Unknown field: `b`)";
    // an empty list gives "Multiple errors: ()".
    out += "Multiple errors: (";
    for (std::size_t i = 0; i < errors.size(); ++i) {
        if (i > 0) out += ", ";
        errors[i].write(out);
    }
    out += ')';
}

// What the message of each kind starts with, in the order of the tags. A text
// payload follows in backticks, a count as it is.
constexpr const char* kPrefix[] = {
    "",
    "Duplicate field ",
    "Missing field ",
    "Unsupported shape ",
    "",
    "Unexpected meta-item format ",
    "Unexpected literal type ",
    "Unknown literal value ",
    "Too few items: Expected at least ",
    "Too many items: Expected no more than ",
    "",
};
// The check relies on Multiple being the last tag (10, so 11 entries). It compares the count only:
// entries in the wrong order would still compile.
static_assert(sizeof kPrefix / sizeof kPrefix[0] ==
                  static_cast<std::size_t>(ErrorKind::Tag::Multiple) + 1,
              "a prefix for every tag");

}  // namespace

void ErrorKind::write(String& out) const {
    switch (tag_) {
        case Tag::Custom: out += text_; return;
        case Tag::UnknownField:
            if (unknown_field_) unknown_field_->write(out);
            return;
        case Tag::Multiple: write_multiple(out, errors_); return;
        case Tag::TooFewItems:
        case Tag::TooManyItems:
            out += kPrefix[static_cast<std::size_t>(tag_)];
            out += quorbet::to_string(count_);
            return;
        default:
            // MissingField is tag 2, so with the text "name" this writes "Missing field `name`".
            out += kPrefix[static_cast<std::size_t>(tag_)];
            out += '`';
            out += text_;
            out += '`';
            return;
    }
}

String ErrorKind::to_string() const {
    String out;
    write(out);
    return out;
}

}  // namespace quorbet::error
