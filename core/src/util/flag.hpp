// `Flag`: an option given as a bare word or not at all.
#pragma once


#include "error/result.hpp"
#include "from_meta.hpp"
#include "base/maybe.hpp"

namespace quorbet::util {

// Present when the word was given; absent by default.
class Flag {
public:
    Flag() = default;
    explicit Flag(Maybe<error::Unit> value) : value_(value) {}

    [[nodiscard]] static Flag present() { return Flag(error::Unit{}); }

    [[nodiscard]] const Maybe<error::Unit>& value() const { return value_; }
    [[nodiscard]] bool is_present() const { return value_.has_value(); }
    [[nodiscard]] explicit operator bool() const { return is_present(); }

private:
    Maybe<error::Unit> value_;
};

}  // namespace quorbet::util

namespace quorbet::from_meta {

// Read as an optional unit value: the word gives present, a list or any literal fails,
// so `skip = true` is an error rather than an explicit on.
template <>
struct FromMeta<util::Flag> : FromMetaDefaults<util::Flag> {
    [[nodiscard]] static Result<util::Flag> from_meta(const syntax::MetaNode& item);
};

}  // namespace quorbet::from_meta
