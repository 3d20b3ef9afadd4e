// One expansion from input tokens to output tokens: the engine's single entry,
// shared by the C ABI and the command-line tool.
#pragma once

#include <cstdint>

#include "base/maybe.hpp"
#include "quorbet/bridge.h"
#include "base/str.hpp"
#include "syntax/token.hpp"

namespace quorbet {

// The derives, with the numbers the C ABI gives them (`enum quorbet_derive`).
enum class DeriveKind : std::uint32_t {
    FromMeta = QUORBET_FROM_META,
    FromMetaItem = QUORBET_FROM_META_ITEM,
    FromAttributes = QUORBET_FROM_ATTRIBUTES,
    FromDeriveInput = QUORBET_FROM_DERIVE_INPUT,
    FromField = QUORBET_FROM_FIELD,
    FromTypeParam = QUORBET_FROM_TYPE_PARAM,
    FromVariant = QUORBET_FROM_VARIANT,
};

[[nodiscard]] Maybe<DeriveKind> derive_kind_from_number(std::uint32_t n);
[[nodiscard]] Maybe<DeriveKind> derive_kind_from_name(Str name);

// Parses the input and runs the derive's driver. A parse failure yields the syntax
// errors as compile errors. May throw `Abandon`; the callers turn it into the
// derive's failure.
[[nodiscard]] syntax::TokenStream expand(DeriveKind kind, const syntax::TokenStream& input);

}  // namespace quorbet
