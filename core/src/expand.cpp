// The expansion pipeline: retired derive, parse, driver.
#include "expand.hpp"

#include "derive.hpp"
#include "error/mod.hpp"
#include "base/maybe.hpp"
#include "syntax/compile_error.hpp"
#include "syntax/derive_input.hpp"

namespace quorbet {
namespace {

// Maps derive numbers and names to a DeriveKind and runs one expansion. expand answers the retired
// derive at once, then parses the tokens, turns syntax errors into compile errors, and otherwise
// hands the parsed node to the driver of the requested derive. This table follows the order of the
// derive numbers, which start at 1: index 4, "FromField", is number 5.
constexpr Str kNames[] = {"FromMeta"_s,        "FromMetaItem"_s, "FromAttributes"_s, "FromDeriveInput"_s,
                          "FromField"_s,       "FromTypeParam"_s, "FromVariant"_s};

}  // namespace

Maybe<DeriveKind> derive_kind_from_number(std::uint32_t n) {
    // The range is checked before the cast because the cast itself accepts any number: 8 would
    // become a DeriveKind that no case in expand handles.
    if (n < 1 || n > 7) return nothing;
    return static_cast<DeriveKind>(n);
}

Maybe<DeriveKind> derive_kind_from_name(Str name) {
    // The bound is the length of kNames; a new derive changes the table, this bound and the range
    // in derive_kind_from_number together.
    for (std::uint32_t i = 0; i < 7; ++i)
        if (kNames[i] == name) return static_cast<DeriveKind>(i + 1);
    return nothing;
}

syntax::TokenStream expand(DeriveKind kind, const syntax::TokenStream& input) {
    if (kind == DeriveKind::FromMetaItem) {
        // Retired: the input is not even parsed.
        return error::Error::custom("quorbet::FromMetaItem has been replaced by quorbet::FromMeta")
            .write_errors();
    }
    syntax::ParseInputResult parsed = syntax::parse_derive_input(input);
    // rustc reports such an input itself; a second error of the derive's would only
    // repeat it in other words.
    if (parsed.reported_by_rustc) return {};
    if (!parsed.errors.empty()) {
        syntax::TokenStream out;
        for (const syntax::ParseError& e : parsed.errors)
            out.append(syntax::compile_error(e.message, e.span));
        return out;
    }
    const syntax::InputNode& node = parsed.node;
    switch (kind) {
        case DeriveKind::FromMeta: return derive::from_meta(node);
        case DeriveKind::FromAttributes: return derive::from_attributes(node);
        case DeriveKind::FromDeriveInput: return derive::from_derive_input(node);
        case DeriveKind::FromField: return derive::from_field(node);
        case DeriveKind::FromTypeParam: return derive::from_type_param(node);
        case DeriveKind::FromVariant: return derive::from_variant(node);
        // Already answered before parsing; the case keeps the switch covering every enumerator.
        case DeriveKind::FromMetaItem: break;
    }
    return {};
}

}  // namespace quorbet
