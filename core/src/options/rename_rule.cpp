// The rename rules' conversions, the table of Unicode upper-case letters they use to
// find word breaks in variant names, and the rule names of `rename_all`.
#include "options/rename_rule.hpp"

#include <cstddef>
#include <cstdint>

#include "from_meta.hpp"

namespace quorbet::options {

namespace {

// Code points lo, lo + step, ... up to hi (step 1 or 2: much of the upper-case set
// alternates with its lower-case partners).
struct UpperRun {
    char32_t lo;
    char32_t hi;
    std::uint8_t step;
};

// Uppercase from U+0080 up, as Rust's `char::is_uppercase` reports it (rustc 1.95),
// sorted and disjoint. Regenerate by walking every code point and joining the hits
// into runs of step 1, or step 2 for runs of lone hits two apart.
constexpr UpperRun kUpperRuns[] = {
    {0xC0, 0xD6, 1}, {0xD8, 0xDE, 1}, {0x100, 0x136, 2}, {0x139, 0x147, 2}, {0x14A, 0x176, 2},
    {0x178, 0x179, 1}, {0x17B, 0x17D, 2}, {0x181, 0x182, 1}, {0x184, 0x184, 1},
    {0x186, 0x187, 1}, {0x189, 0x18B, 1}, {0x18E, 0x191, 1}, {0x193, 0x194, 1},
    {0x196, 0x198, 1}, {0x19C, 0x19D, 1}, {0x19F, 0x1A0, 1}, {0x1A2, 0x1A4, 2},
    {0x1A6, 0x1A7, 1}, {0x1A9, 0x1A9, 1}, {0x1AC, 0x1AC, 1}, {0x1AE, 0x1AF, 1},
    {0x1B1, 0x1B3, 1}, {0x1B5, 0x1B5, 1}, {0x1B7, 0x1B8, 1}, {0x1BC, 0x1BC, 1},
    {0x1C4, 0x1C4, 1}, {0x1C7, 0x1C7, 1}, {0x1CA, 0x1CA, 1}, {0x1CD, 0x1DB, 2},
    {0x1DE, 0x1EE, 2}, {0x1F1, 0x1F1, 1}, {0x1F4, 0x1F4, 1}, {0x1F6, 0x1F8, 1},
    {0x1FA, 0x232, 2}, {0x23A, 0x23B, 1}, {0x23D, 0x23E, 1}, {0x241, 0x241, 1},
    {0x243, 0x246, 1}, {0x248, 0x24E, 2}, {0x370, 0x372, 2}, {0x376, 0x376, 1},
    {0x37F, 0x37F, 1}, {0x386, 0x386, 1}, {0x388, 0x38A, 1}, {0x38C, 0x38C, 1},
    {0x38E, 0x38F, 1}, {0x391, 0x3A1, 1}, {0x3A3, 0x3AB, 1}, {0x3CF, 0x3CF, 1},
    {0x3D2, 0x3D4, 1}, {0x3D8, 0x3EE, 2}, {0x3F4, 0x3F4, 1}, {0x3F7, 0x3F7, 1},
    {0x3F9, 0x3FA, 1}, {0x3FD, 0x42F, 1}, {0x460, 0x480, 2}, {0x48A, 0x4BE, 2},
    {0x4C0, 0x4C1, 1}, {0x4C3, 0x4CD, 2}, {0x4D0, 0x52E, 2}, {0x531, 0x556, 1},
    {0x10A0, 0x10C5, 1}, {0x10C7, 0x10C7, 1}, {0x10CD, 0x10CD, 1}, {0x13A0, 0x13F5, 1},
    {0x1C89, 0x1C89, 1}, {0x1C90, 0x1CBA, 1}, {0x1CBD, 0x1CBF, 1}, {0x1E00, 0x1E94, 2},
    {0x1E9E, 0x1EFE, 2}, {0x1F08, 0x1F0F, 1}, {0x1F18, 0x1F1D, 1}, {0x1F28, 0x1F2F, 1},
    {0x1F38, 0x1F3F, 1}, {0x1F48, 0x1F4D, 1}, {0x1F59, 0x1F5F, 2}, {0x1F68, 0x1F6F, 1},
    {0x1FB8, 0x1FBB, 1}, {0x1FC8, 0x1FCB, 1}, {0x1FD8, 0x1FDB, 1}, {0x1FE8, 0x1FEC, 1},
    {0x1FF8, 0x1FFB, 1}, {0x2102, 0x2102, 1}, {0x2107, 0x2107, 1}, {0x210B, 0x210D, 1},
    {0x2110, 0x2112, 1}, {0x2115, 0x2115, 1}, {0x2119, 0x211D, 1}, {0x2124, 0x2128, 2},
    {0x212A, 0x212D, 1}, {0x2130, 0x2133, 1}, {0x213E, 0x213F, 1}, {0x2145, 0x2145, 1},
    {0x2160, 0x216F, 1}, {0x2183, 0x2183, 1}, {0x24B6, 0x24CF, 1}, {0x2C00, 0x2C2F, 1},
    {0x2C60, 0x2C60, 1}, {0x2C62, 0x2C64, 1}, {0x2C67, 0x2C6B, 2}, {0x2C6D, 0x2C70, 1},
    {0x2C72, 0x2C72, 1}, {0x2C75, 0x2C75, 1}, {0x2C7E, 0x2C80, 1}, {0x2C82, 0x2CE2, 2},
    {0x2CEB, 0x2CED, 2}, {0x2CF2, 0x2CF2, 1}, {0xA640, 0xA66C, 2}, {0xA680, 0xA69A, 2},
    {0xA722, 0xA72E, 2}, {0xA732, 0xA76E, 2}, {0xA779, 0xA77B, 2}, {0xA77D, 0xA77E, 1},
    {0xA780, 0xA786, 2}, {0xA78B, 0xA78D, 2}, {0xA790, 0xA792, 2}, {0xA796, 0xA7A8, 2},
    {0xA7AA, 0xA7AE, 1}, {0xA7B0, 0xA7B4, 1}, {0xA7B6, 0xA7C2, 2}, {0xA7C4, 0xA7C7, 1},
    {0xA7C9, 0xA7C9, 1}, {0xA7CB, 0xA7CC, 1}, {0xA7CE, 0xA7DC, 2}, {0xA7F5, 0xA7F5, 1},
    {0xFF21, 0xFF3A, 1}, {0x10400, 0x10427, 1}, {0x104B0, 0x104D3, 1}, {0x10570, 0x1057A, 1},
    {0x1057C, 0x1058A, 1}, {0x1058C, 0x10592, 1}, {0x10594, 0x10595, 1}, {0x10C80, 0x10CB2, 1},
    {0x10D50, 0x10D65, 1}, {0x118A0, 0x118BF, 1}, {0x16E40, 0x16E5F, 1}, {0x16EA0, 0x16EB8, 1},
    {0x1D400, 0x1D419, 1}, {0x1D434, 0x1D44D, 1}, {0x1D468, 0x1D481, 1}, {0x1D49C, 0x1D49C, 1},
    {0x1D49E, 0x1D49F, 1}, {0x1D4A2, 0x1D4A2, 1}, {0x1D4A5, 0x1D4A6, 1}, {0x1D4A9, 0x1D4AC, 1},
    {0x1D4AE, 0x1D4B5, 1}, {0x1D4D0, 0x1D4E9, 1}, {0x1D504, 0x1D505, 1}, {0x1D507, 0x1D50A, 1},
    {0x1D50D, 0x1D514, 1}, {0x1D516, 0x1D51C, 1}, {0x1D538, 0x1D539, 1}, {0x1D53B, 0x1D53E, 1},
    {0x1D540, 0x1D544, 1}, {0x1D546, 0x1D546, 1}, {0x1D54A, 0x1D550, 1}, {0x1D56C, 0x1D585, 1},
    {0x1D5A0, 0x1D5B9, 1}, {0x1D5D4, 0x1D5ED, 1}, {0x1D608, 0x1D621, 1}, {0x1D63C, 0x1D655, 1},
    {0x1D670, 0x1D689, 1}, {0x1D6A8, 0x1D6C0, 1}, {0x1D6E2, 0x1D6FA, 1}, {0x1D71C, 0x1D734, 1},
    {0x1D756, 0x1D76E, 1}, {0x1D790, 0x1D7A8, 1}, {0x1D7CA, 0x1D7CA, 1}, {0x1E900, 0x1E921, 1},
    {0x1F130, 0x1F149, 1}, {0x1F150, 0x1F169, 1}, {0x1F170, 0x1F189, 1},
};

constexpr bool is_ascii_upper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool is_ascii_lower(char c) { return c >= 'a' && c <= 'z'; }
constexpr char ascii_lower(char c) { return is_ascii_upper(c) ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char ascii_upper(char c) { return is_ascii_lower(c) ? static_cast<char>(c - 'a' + 'A') : c; }

// One character of a text: its code point and byte length. A byte that does not
// start a well-formed UTF-8 sequence is a unit of its own, with no code point.
struct Decoded {
    char32_t cp;
    std::size_t len;
    bool valid;
};

constexpr Decoded kMalformed{0, 1, false};

// The length of the sequence a byte starts, 0 for a byte that starts none; the
// lead byte's payload bits and the smallest code point of each length.
std::size_t sequence_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}
constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};

Decoded decode_at(Str text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t len = sequence_length(lead);
    if (len == 0) return kMalformed;
    if (text.size() - at < len) return kMalformed;
    char32_t cp = lead & kLeadBits[len];
    for (std::size_t i = 1; i < len; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if ((byte & 0xC0) != 0x80) return kMalformed;
        cp = (cp << 6) | (byte & 0x3Fu);
    }
    // Overlong forms, surrogates and values past Unicode are not characters.
    if (cp < kShortest[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kMalformed;
    return {cp, len, true};
}

constexpr char dash_for_underscore(char c) { return c == '_' ? '-' : c; }

// The bytes of a multi-byte character are never ASCII, so the byte-wise changes
// below change whole characters only.
void map_ascii(String& text, char (*change)(char)) {
    for (char& c : text) c = change(c);
}

void lower_first(String& text) {
    if (!text.empty()) text[0] = ascii_lower(text[0]);
}

// `_` is dropped and upper-cases whatever comes next.
String field_pascal(Str name) {
    String out;
    out.reserve(name.size());
    bool capitalize = true;
    for (const char c : name) {
        if (c == '_') {
            capitalize = true;
        } else {
            out.push_back(capitalize ? ascii_upper(c) : c);
            capitalize = false;
        }
    }
    return out;
}

// `_` before every upper-case character but the first, which is then lowered.
String variant_snake(Str name) {
    String out;
    out.reserve(name.size() + name.size() / 2);
    for (std::size_t at = 0; at < name.size();) {
        const Decoded ch = decode_at(name, at);
        if (at > 0 && ch.valid && detail::is_uppercase(ch.cp)) out.push_back('_');
        if (ch.len == 1) {
            out.push_back(ascii_lower(name[at]));
        } else {
            out.append(name.substr(at, ch.len));
        }
        at += ch.len;
    }
    return out;
}

}  // namespace

namespace detail {

bool is_uppercase(char32_t cp) {
    if (cp < 0x80) return cp >= 'A' && cp <= 'Z';
    // The last run that starts at or before cp, by binary search.
    std::size_t lo = 0;
    std::size_t hi = sizeof kUpperRuns / sizeof kUpperRuns[0];
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (cp < kUpperRuns[mid].lo) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    if (lo == 0) return false;
    const UpperRun& run = kUpperRuns[lo - 1];
    return cp <= run.hi && (cp - run.lo) % run.step == 0;
}

}  // namespace detail

// Each rule splits or joins the words first, then changes the letters or separators of
// the result in place. `None`, `lowercase` and `snake_case` keep a field's name.
String apply_to_field(RenameRule rule, Str name) {
    const bool joined = rule == RenameRule::PascalCase || rule == RenameRule::CamelCase;
    String out = joined ? field_pascal(name) : String(name);
    if (rule == RenameRule::CamelCase) lower_first(out);
    if (rule == RenameRule::ScreamingSnakeCase) map_ascii(out, ascii_upper);
    if (rule == RenameRule::KebabCase) map_ascii(out, dash_for_underscore);
    return out;
}

// `None` and `PascalCase` keep a variant's name.
String apply_to_variant(RenameRule rule, Str name) {
    const bool split = rule == RenameRule::SnakeCase || rule == RenameRule::ScreamingSnakeCase ||
                       rule == RenameRule::KebabCase;
    String out = split ? variant_snake(name) : String(name);
    if (rule == RenameRule::Lowercase) map_ascii(out, ascii_lower);
    if (rule == RenameRule::CamelCase) lower_first(out);
    if (rule == RenameRule::ScreamingSnakeCase) map_ascii(out, ascii_upper);
    if (rule == RenameRule::KebabCase) map_ascii(out, dash_for_underscore);
    return out;
}

namespace {

struct RuleName {
    Str name;
    RenameRule rule;
};

constexpr RuleName kRuleNames[] = {
    {"lowercase"_s, RenameRule::Lowercase},
    {"PascalCase"_s, RenameRule::PascalCase},
    {"camelCase"_s, RenameRule::CamelCase},
    {"snake_case"_s, RenameRule::SnakeCase},
    {"SCREAMING_SNAKE_CASE"_s, RenameRule::ScreamingSnakeCase},
    {"kebab-case"_s, RenameRule::KebabCase},
};

}  // namespace

error::Result<error::Unit> set_rename_rule(RenameRule& rule, const syntax::MetaNode& meta) {
    error::Result<String> name = from_meta::from_meta<String>(meta);
    if (!name.ok()) return std::move(name).take_error();
    for (const RuleName& entry : kRuleNames) {
        if (entry.name == name.value()) {
            rule = entry.rule;
            return error::Unit{};
        }
    }
    // A string was read, so the item is a name and its literal.
    return error::Error::unknown_value(name.value()).with_span(meta.as_name_value()->lit);
}

}  // namespace quorbet::options
