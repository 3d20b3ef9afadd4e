// Why a type-parameter search is made, and the options that follow from it.
#pragma once

namespace quorbet::usage {

// `ImplBounds`: the search that bounds a generated impl. `WithQualifiedSelf`: a
// search that also looks into the `Q` of `<Q as Trait>::Name`.
enum class Purpose { ImplBounds, WithQualifiedSelf };

struct Options {
    Purpose purpose = Purpose::ImplBounds;

    explicit Options(Purpose p) : purpose(p) {}

    [[nodiscard]] bool include_type_path_qself() const;
};

}  // namespace quorbet::usage
