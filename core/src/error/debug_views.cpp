// What only tests take of errors: an unknown field with a suggestion, the kinds with
// a count, the errors of a path given as its segments, an error's leaves flattened
// into one error, its members one by one, an unknown field's message on its own.
// Users' builds leave this source out: the engine itself reports paths through
// util/path_to_string and only writes errors out as compile errors.
#include "error/kind.hpp"
#include "error/mod.hpp"

namespace quorbet::error {

namespace {

String join_path(const Vec<String>& segments) {
    String out;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (i > 0) out += "::";
        out += segments[i];
    }
    return out;
}

}  // namespace

Error Error::duplicate_field_path(const Vec<String>& segments) {
    return duplicate_field(join_path(segments));
}

Error Error::unknown_field_path(const Vec<String>& segments) {
    return unknown_field(join_path(segments));
}

ErrorUnknownField::ErrorUnknownField(String name, Maybe<String> suggestion)
    : name_(std::move(name)), suggestion_(std::move(suggestion)) {}

ErrorKind::ErrorKind(Tag tag, std::size_t count) : tag_(tag), count_(count) {}

String ErrorUnknownField::to_string() const {
    String out;
    write(out);
    return out;
}

Error Error::flatten() && {
    Vec<Error> leaves;
    collect_leaves(std::move(*this), {}, leaves);
    return multiple(std::move(leaves));
}

IntoIter Error::into_iter() && {
    if (kind_.is_multiple()) {
        return IntoIter(IntoIterEnum::multiple(std::move(kind_).take_errors()));
    }
    return IntoIter(IntoIterEnum::single(std::move(*this)));
}

IntoIterEnum IntoIterEnum::single(Error error) {
    Vec<Error> list;
    list.push_back(std::move(error));
    return IntoIterEnum(std::move(list));
}

IntoIterEnum IntoIterEnum::multiple(Vec<Error> errors) { return IntoIterEnum(std::move(errors)); }

Maybe<Error> IntoIterEnum::next() {
    if (next_ >= list_.size()) return nothing;
    return std::move(list_[next_++]);
}

}  // namespace quorbet::error
