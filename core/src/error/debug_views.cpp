// The views of an error that only tests take: its leaves flattened into one error,
// its members one by one, an unknown field's message on its own. Users' builds leave
// this source out: the engine itself only writes errors out as compile errors.
#include "error/kind.hpp"
#include "error/mod.hpp"

namespace quorbet::error {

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
