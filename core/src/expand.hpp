// One expansion from input tokens to output tokens: the engine's single entry,
// shared by the C ABI and the command-line tool.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "syntax/token.hpp"

namespace quorbet {

// The derives, numbered as the declarations table lists them (and the C ABI).
enum class DeriveKind : std::uint32_t {
    FromMeta = 1,
    FromMetaItem = 2,
    FromAttributes = 3,
    FromDeriveInput = 4,
    FromField = 5,
    FromTypeParam = 6,
    FromVariant = 7,
};

[[nodiscard]] std::optional<DeriveKind> derive_kind_from_number(std::uint32_t n);
[[nodiscard]] std::optional<DeriveKind> derive_kind_from_name(std::string_view name);

// Parses the input and runs the derive's driver. A parse failure yields the syntax
// errors as compile errors. May throw `Abandon`; the callers turn it into the
// derive's failure.
[[nodiscard]] syntax::TokenStream expand(DeriveKind kind, const syntax::TokenStream& input);

}  // namespace quorbet
