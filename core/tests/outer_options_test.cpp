// The option records of the node-reading derives: the outer keywords, the magic
// fields of each derive, `supports(...)` as shapes, enum and tuple receivers, and
// FromAttributes' refusal of a struct that names no attributes.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "error/debug_print.hpp"
#include "error/mod.hpp"
#include "error_test_support.hpp"
#include "expand.hpp"
#include "option_test_support.hpp"
#include "options/from_attributes.hpp"
#include "options/from_derive.hpp"
#include "options/from_field.hpp"
#include "options/from_meta_options.hpp"
#include "options/from_type_param.hpp"
#include "options/from_variant.hpp"
#include "options/outer_from.hpp"
#include "options/shape.hpp"
#include "model/container.hpp"
#include "syntax/derive_input.hpp"
#include "util/path_to_string.hpp"
#include "base/vec.hpp"

namespace quorbet::options {
namespace {

using option_testing::Built;
using syntax::item_testing::lex_marked;
using option_testing::Declaration;
using option_testing::errors_of;
using option_testing::Lines;

// The parts are std::string or the engine's String (from PathList::to_strings).
template <class Part>
std::string joined(const quorbet::Vec<Part>& parts, const char* separator = ",") {
    // The separator depends on whether any text has been written yet, not on the index, so empty
    // leading parts leave no comma: "", "a" gives "a", while "a", "", "b" gives "a,,b".
    std::string out;
    for (const Part& p : parts) {
        out += out.empty() ? "" : separator;
        out += std::string_view(p.data(), p.size());
    }
    return out;
}

// "names=[..] fwd=absent|all|only[..] default=-|trait|path from_ident=0|1"
std::string describe_outer(const model::NodeReader& outer) {
    // Stays "absent" when the keyword was not given at all, which the tables keep apart from an
    // empty `forward_attrs()`, shown as "only[] empty".
    std::string fwd = "absent";
    if (outer.forward_attrs) {
        // `all` is tested before the paths, so a bare `forward_attrs` prints "all" whatever the
        // path list holds.
        fwd = outer.forward_attrs->all ? "all" : "only[" + joined(outer.forward_attrs->paths.to_strings()) + "]";
        // The suffix checks is_empty() itself next to the printed list: "only[]" shows that no
        // path is held, and " empty" that the filter reports it too. A bare `forward_attrs` must
        // not get the suffix, as its rows end in plain "all".
        if (outer.forward_attrs->is_empty()) fwd += " empty";
    }
    // The dash means no item default at all. A default of the trait kind prints as "trait", which
    // is also what `from_ident` leaves behind.
    std::string def = "-";
    if (const Maybe<model::DefaultExpression>& d = outer.container.default_expr) {
        // The path is read only when the kind is not Trait, so `default = "m::f"` prints as
        // "m::f".
        def = d->kind == model::DefaultExpression::Kind::Trait ? "trait" : to_std(util::path_to_string(d->path));
    }
    return "names=[" + joined(outer.attr_names.to_strings()) + "] fwd=" + fwd + " default=" + def +
           " from_ident=" + (outer.from_ident ? "1" : "0");
}

// When a keyword is repeated, within one attribute or across several, the last one replaces the
// earlier value and nothing is merged: `attributes(a), attributes(b)` leaves [b], and a later
// `attributes()` leaves an empty list. The same holds between the two forms of `forward_attrs`.
TEST(OuterOptions, KeywordsAndTheirValues) {
    // Each row pairs a declaration with its full summary, so a keyword that disturbs another one's
    // field fails too. A leading `::` is not kept in the printed names: `::q::r` comes out as
    // "q::r".
    const quorbet::Vec<std::pair<const char*, const char*>> cases = {
        {"struct S;", "names=[] fwd=absent default=- from_ident=0"},
        {"#[quorbet(attributes(a), attributes(b))] struct S;", "names=[b] fwd=absent default=- from_ident=0"},
        {"#[quorbet(attributes(foo, bar::baz))] #[quorbet(attributes())] struct S;",
         "names=[] fwd=absent default=- from_ident=0"},
        {"#[quorbet(attributes(foo, bar::baz, ::q::r))] struct S;",
         "names=[foo,bar::baz,q::r] fwd=absent default=- from_ident=0"},
        {"#[quorbet(forward_attrs)] struct S;", "names=[] fwd=all default=- from_ident=0"},
        {"#[quorbet(forward_attrs(allow, doc))] struct S;", "names=[] fwd=only[allow,doc] default=- from_ident=0"},
        {"#[quorbet(forward_attrs())] struct S;", "names=[] fwd=only[] empty default=- from_ident=0"},
        {"#[quorbet(forward_attrs(a), forward_attrs)] struct S;", "names=[] fwd=all default=- from_ident=0"},
        {"#[quorbet(forward_attrs, forward_attrs(a::b))] struct S;",
         "names=[] fwd=only[a::b] default=- from_ident=0"},
        // `from_ident` writes the item default over any earlier one, in any form.
        {"#[quorbet(from_ident)] struct S;", "names=[] fwd=absent default=trait from_ident=1"},
        {"#[quorbet(default = \"f\", from_ident)] struct S;", "names=[] fwd=absent default=trait from_ident=1"},
        {"#[quorbet(default = \"f\")] #[quorbet(from_ident = false)] struct S;",
         "names=[] fwd=absent default=trait from_ident=1"},
        {"#[quorbet(from_ident(x, \"y\"), from_ident)] struct S;", "names=[] fwd=absent default=trait from_ident=1"},
        {"#[quorbet(default = \"m::f\")] struct S;", "names=[] fwd=absent default=m::f from_ident=0"},
    };
    // Each row runs through two derives, because these keywords must mean the same for both. A
    // change that alters one record's reading of them fails on the second check.
    for (const auto& [src, summary] : cases) {
        EXPECT_EQ(describe_outer(Built<FdiOptions>(src).outer), summary) << src;
        EXPECT_EQ(describe_outer(Built<FromFieldOptions>(src).outer), summary) << src;
    }
}

// The expected texts give the message and then the first and last token of its span. An error
// without a span has no "@" part, as for the union. The lists are compared whole, so a missing,
// extra or reordered error fails.
TEST(OuterOptions, KeywordErrorsWithTheirSpans) {
    // Within one keyword the first bad entry ends the reading: `forward_attrs(a, "b", c(d))`
    // reports "b" and not `c(d)`. Separate keywords are still all read, so the row with
    // `atributes` and `forward_attrs = 1` gives two errors. `from_ident` counts as a default
    // already set, so a `default` after it is a duplicate, whereas one before it is overwritten.
    const quorbet::Vec<std::pair<const char*, Lines>> cases = {
        {"#[quorbet(forward_attrs = \"doc\")] struct S;", {"Unexpected literal type `string` @ \"doc\"..\"doc\""}},
        {"#[quorbet(forward_attrs(a = 1, b))] struct S;", {"Unexpected literal type `non-word` @ a..1"}},
        {"#[quorbet(forward_attrs(a, \"b\", c(d)))] struct S;",
         {"Unexpected literal type `non-word` @ \"b\"..\"b\""}},
        {"#[quorbet(attributes)] struct S;", {"Unexpected meta-item format `word` @ attributes..attributes"}},
        {"#[quorbet(attributes = \"x\")] struct S;", {"Unexpected literal type `string` @ \"x\"..\"x\""}},
        {"#[quorbet(attributes(1))] struct S;", {"Unexpected literal type `non-word` @ 1..1"}},
        {"#[quorbet(from_ident, default)] struct S;", {"Duplicate field `default` @ default..default"}},
        {"#[quorbet(from_ident)] #[quorbet(default = \"f\")] struct S;",
         {"Duplicate field `default` @ default..\"f\""}},
        {"#[quorbet(atributes(a), from_ident, forward_attrs = 1)] struct S;",
         {"Unknown field: `atributes` @ atributes..(", "Unexpected literal type `int` @ 1..1"}},
        // The item's own errors hide those of the fields.
        {"#[quorbet(attributes(1))] struct S { #[quorbet(x)] a: u8 }",
         {"Unexpected literal type `non-word` @ 1..1"}},
        {"#[quorbet(attributes(a))] struct S { #[quorbet(x)] a: u8, #[quorbet(default, default)] b: u8 }",
         {"Unknown field: `x` @ x..x", "Duplicate field `default` @ default..default"}},
        {"union U { a: u8 }", {"Unions are not supported"}},
    };
    // None of these rows may use a keyword that just one of the two derives knows, since both must
    // give the same list.
    for (const auto& [src, errors] : cases) {
        EXPECT_EQ(errors_of<FdiOptions>(src), errors) << src;
        EXPECT_EQ(errors_of<FromTypeParamOptions>(src), errors) << src;
    }
    // Only the derives with shapes know `supports`.
    const char* supports = "#[quorbet(attributes(a), supports(any))] struct S;";
    // The `attributes(a)` in the source keeps FromAttributes from adding its own refusal, so all
    // three derives can be held to the same single error.
    for (const Lines& errors : {errors_of<FromFieldOptions>(supports), errors_of<FromTypeParamOptions>(supports),
                                errors_of<FromAttributesOptions>(supports)}) {
        // The span ends at "(" because a parenthesised group counts as one token, shown by its
        // opening bracket.
        EXPECT_EQ(errors, Lines{"Unknown field: `supports` @ supports..("});
    }
}

// The first declaration puts `skip` beside `flatten` and an unknown `x` on `ident`, yet one error
// is expected. A magic field's options are searched for `flatten` and otherwise passed over.
TEST(OuterOptionErrors, FlattenOnAMagicFieldIsAnErrorAtTheKeyword) {
    // Each derive's own magic field and the shared `ident`; other options of a magic
    // field stay unread.
    EXPECT_EQ(errors_of<FdiOptions>("struct S { #[quorbet(skip, flatten)] data: D, #[quorbet(x)] ident: I }"),
              Lines{"`flatten` cannot be used on the magic field `data` @ flatten..flatten"});
    EXPECT_EQ(errors_of<FromFieldOptions>("struct S { #[quorbet(flatten)] ty: T }"),
              Lines{"`flatten` cannot be used on the magic field `ty` @ flatten..flatten"});
    // `bounds` is magic for this derive but an ordinary field for the others, so the refusal
    // follows the derive's own names and not one common list.
    EXPECT_EQ(errors_of<FromTypeParamOptions>("struct S { #[quorbet(flatten)] bounds: B }"),
              Lines{"`flatten` cannot be used on the magic field `bounds` @ flatten..flatten"});
    EXPECT_EQ(errors_of<FromVariantOptions>("struct S { #[quorbet(flatten)] fields: F }"),
              Lines{"`flatten` cannot be used on the magic field `fields` @ flatten..flatten"});
    // `attrs` is a slot shared by the derives with magic fields, not one of FromVariant's own, and
    // must be refused in the same way.
    EXPECT_EQ(errors_of<FromVariantOptions>("struct S { #[quorbet(flatten)] attrs: A }"),
              Lines{"`flatten` cannot be used on the magic field `attrs` @ flatten..flatten"});
    // Under FromAttributes `ident` is an ordinary field, which may be flattened.
    EXPECT_EQ(errors_of<FromAttributesOptions>("#[quorbet(attributes(a))] struct S { #[quorbet(flatten)] ident: I }"), Lines{});
}

// Names of the ordinary fields in declaration order. The record must come from a struct, since the
// result of as_struct() is used without a check, and every field must have its attr_name set.
quorbet::Vec<std::string> field_names(const model::NodeReader& outer) {
    quorbet::Vec<std::string> out;
    for (const model::Field& field : outer.container.data.as_struct()->fields) {
        out.push_back(to_std(*field.attr_name));
    }
    return out;
}

// The magic fields a record found, in the order of its slots, then its ordinary fields.
std::string summary(const model::NodeReader& outer, quorbet::Vec<std::pair<const char*, bool>> slots) {
    // `ident` and `attrs` live in the shared NodeReader, so they are put in front here once and
    // each overload passes just its own slots. The list is taken by value, so the insertion
    // changes a local copy.
    slots.insert(slots.begin(), {{"ident", outer.ident.has_value()}, {"attrs", outer.attrs.has_value()}});
    quorbet::Vec<std::string> magic;
    for (const auto& [name, present] : slots) {
        // Absent slots are left out, so "magic=[]" means that no magic field was found.
        if (present) magic.emplace_back(name);
    }
    return "magic=[" + joined(magic) + "] fields=[" + joined(field_names(outer)) + "]";
}

// One overload per kind of record, so that the tests can hand any built record to summary() and
// the type picks the slots. The order written here is the order expected in the "magic=[..]"
// texts.
std::string summary(const model::FromDeriveInput& r) {
    return summary(r.outer,
                   {{"vis", r.vis.has_value()}, {"generics", r.generics.has_value()}, {"data", r.data.has_value()}});
}
std::string summary(const model::FromField& r) {
    return summary(r.outer, {{"vis", r.vis.has_value()}, {"ty", r.ty.has_value()}});
}
std::string summary(const model::FromTypeParam& r) {
    // The label "default" is the name of the receiver's magic field, held in default_type. It has
    // nothing to do with the `default` option, which describe_outer prints.
    return summary(r.outer, {{"bounds", r.bounds.has_value()}, {"default", r.default_type.has_value()}});
}
std::string summary(const model::FromVariant& r) {
    return summary(r.outer, {{"discriminant", r.discriminant.has_value()}, {"fields", r.fields.has_value()}});
}
// The record of FromAttributes is a plain NodeReader with no slots of its own. The empty list
// still lets `ident` and `attrs` show up, should they ever be taken as magic.
std::string summary(const model::NodeReader& r) { return summary(r, {}); }

// The struct holds the magic names of all these derives plus a plain `x`, eleven fields in all.
// Each must land in exactly one of the two lists: FromDeriveInput takes five and leaves six. Slots
// print in slot order and fields in declaration order, so `ident`, declared last, still comes
// first under "magic".
TEST(MagicFields, EachDeriveTakesItsOwnNames) {
    const char* every = "#[quorbet(attributes(a))] struct S { x: u8, fields: u8, discriminant: u8, default: u8, "
                        "bounds: u8, ty: u8, data: u8, generics: u8, vis: u8, attrs: u8, ident: u8 }";
    EXPECT_EQ(summary(Built<FdiOptions>(every)),
              "magic=[ident,attrs,vis,generics,data] fields=[x,fields,discriminant,default,bounds,ty]");
    EXPECT_EQ(summary(Built<FromFieldOptions>(every)),
              "magic=[ident,attrs,vis,ty] fields=[x,fields,discriminant,default,bounds,data,generics]");
    EXPECT_EQ(summary(Built<FromTypeParamOptions>(every)),
              "magic=[ident,attrs,bounds,default] fields=[x,fields,discriminant,ty,data,generics,vis]");
    EXPECT_EQ(summary(Built<FromVariantOptions>(every)),
              "magic=[ident,attrs,discriminant,fields] fields=[x,default,bounds,ty,data,generics,vis]");
    // FromAttributes has no magic fields, so `ident` and `attrs` are ordinary ones.
    EXPECT_EQ(summary(Built<FromAttributesOptions>(every)),
              "magic=[] fields=[x,fields,discriminant,default,bounds,ty,data,generics,vis,attrs,ident]");
}

// The match is case-sensitive and on the whole name, so `Ident` and `idents` remain ordinary
// fields.
TEST(MagicFields, MatchedByExactTextOnly) {
    const quorbet::Vec<std::pair<const char*, const char*>> cases = {
        {"struct S { ident: I, attrs: A, x: u8 }", "magic=[ident,attrs] fields=[x]"},
        // A raw identifier is an ordinary field, read under its name without the `r#`.
        {"struct S { r#ident: u8, r#attrs: u8, r#data: u8, Ident: u8, idents: u8 }",
         "magic=[] fields=[ident,attrs,data,Ident,idents]"},
        // A magic field's own attributes are not read, not even to report an error.
        {"struct S { #[quorbet(rename = \"y\", nonsense)] ident: I, #[quorbet(skip = 3)] data: D }",
         "magic=[ident,data] fields=[]"},
        // Tuple fields have no names, so none is magic.
        {"struct S(u8, u8);", "magic=[] fields=[__unnamed,__unnamed]"},
    };
    // Built is used here without asking for errors first, so every row has to be a declaration
    // that reads without any.
    for (const auto& [src, expected] : cases) EXPECT_EQ(summary(Built<FdiOptions>(src)), expected) << src;
    // ...and a tuple field's attributes are read as an ordinary field's.
    EXPECT_EQ(errors_of<FdiOptions>("struct S(#[quorbet(nonsense)] u8);"),
              Lines{"Unknown field: `nonsense` @ nonsense..nonsense"});

    // A second field of the same magic name replaces the first: struct1 S2 {3 ident4 :5 A6 ,7 ident8
    const Built<FdiOptions> twice("struct S { ident: A, ident: B, vis: V, vis: W }");
    // Span ids count tokens from 1, and an opening bracket takes one id.
    EXPECT_EQ(twice.outer.ident->token.span, syntax::Span{8});
    // Counting on from there: :9 B10 ,11 vis12 :13 V14 ,15 vis16, so 16 is the second `vis`.
    EXPECT_EQ(twice.vis->token.span, syntax::Span{16});
}

// "[newtype,named,...]": the flags set.
std::string describe(const model::DataShape& shape) {
    // The flags print in the fixed order of the list below and not as the source wrote them, so
    // `supports(any, unit, unit)` is expected as "[unit,any]".
    quorbet::Vec<std::string> flags;
    // The first pair spells out its type because the compiler cannot deduce an element type from
    // bare braces. The entries after it then convert to that type.
    for (const auto& [name, set] : {std::pair<const char*, bool>{"newtype", shape.newtype},
                                    {"named", shape.named}, {"tuple", shape.tuple}, {"unit", shape.unit},
                                    {"any", shape.any}}) {
        if (set) flags.emplace_back(name);
    }
    return "[" + joined(flags) + "]";
}

// "any; enum[...]; struct[...]"
std::string describe(const model::Shape& shape) {
    // Checked on every call, so each row with a whole-input shape also proves that both halves
    // carry their prefix. set_word strips that prefix, and without it words such as `enum_unit`
    // would be unknown.
    EXPECT_EQ(shape.enum_values.prefix, "enum_");
    EXPECT_EQ(shape.struct_values.prefix, "struct_");
    EXPECT_TRUE(shape.enum_values.embedded && shape.struct_values.embedded);
    // The outer `any` is a flag of its own and does not set the halves: `supports(any)` gives
    // "any; enum[]; struct[]", while `supports(enum_any)` gives "enum[any]; struct[]".
    return std::string(shape.any ? "any; " : "") + "enum" + describe(shape.enum_values) + "; struct" +
           describe(shape.struct_values);
}

// The shape a declaration's `supports` gives, or its errors.
template <class Options>
Lines supports_of(const std::string& options) {
    const std::string src = "#[quorbet(" + options + ")] struct S;";
    // Errors are asked for first, and a record is built only from a declaration that has none.
    const Lines errors = errors_of<Options>(src);
    if (!errors.empty()) return errors;
    const Built<Options> record(src);
    // No `supports` at all differs from `supports()`, which gives a shape with no flag set.
    if (!record.supports) return {"absent"};
    // The type of the record's `supports` picks the overload: a Shape with an enum and a struct
    // half for a whole input, a single DataShape for a field list.
    return {describe(*record.supports)};
}

// The prefix decides which half a word goes to, so a bare `named` is unknown here. Just the first
// segment of a path counts: `struct_named::x` sets `named`, and `foo::struct_named` fails at
// `foo`. A second `supports` replaces the first, which is why `supports(struct_any),
// supports(enum_any)` leaves the struct half empty.
TEST(ShapeConversion, SupportsOfAWholeInput) {
    // `enum_struct_named` goes to the enum half by its first prefix. What is left, `struct_named`,
    // is not a shape word, and the error quotes the word in full.
    const quorbet::Vec<std::pair<const char*, Lines>> cases = {
        {"default", {"absent"}},
        {"supports(struct_named)", {"enum[]; struct[named]"}},
        {"supports(any)", {"any; enum[]; struct[]"}},
        {"supports()", {"enum[]; struct[]"}},
        {"supports(enum_any, struct_unit)", {"enum[any]; struct[unit]"}},
        {"supports(enum_newtype, enum_tuple, struct_tuple, enum_unit, enum_named)",
         {"enum[newtype,named,tuple,unit]; struct[tuple]"}},
        {"supports(enum_enum_named, struct_struct_struct_any)", {"enum[named]; struct[any]"}},
        {"supports(struct_named::x, struct_named, enum_unit::a::b)", {"enum[unit]; struct[named]"}},
        {"supports(struct_any), supports(enum_any)", {"enum[any]; struct[]"}},
        // Errors: the first one ends the conversion.
        {"supports(structnamed)", {"Unknown literal value `structnamed` @ structnamed..structnamed"}},
        {"supports(struct_foo)", {"Unknown literal value `struct_foo` @ struct_foo..struct_foo"}},
        {"supports(enum_)", {"Unknown literal value `enum_` @ enum_..enum_"}},
        {"supports(enum_struct_named)",
         {"Unknown literal value `enum_struct_named` @ enum_struct_named..enum_struct_named"}},
        {"supports(named)", {"Unknown literal value `named` @ named..named"}},
        {"supports(struct_named, \"x\", foo)", {"Unexpected meta-item format `non-word` @ \"x\"..\"x\""}},
        {"supports(foo::struct_named, \"x\")", {"Unknown literal value `foo` @ foo..foo"}},
        {"supports(struct_unit(x))", {"Unexpected meta-item format `non-word` @ struct_unit..("}},
        {"supports(any = true)", {"Unexpected meta-item format `non-word` @ any..true"}},
        {"supports", {"Unexpected meta-item format `word` @ supports..supports"}},
        {"supports = \"any\"", {"Unexpected literal type `string` @ \"any\"..\"any\""}},
        // A failed `supports` is reported even after a good one.
        {"supports(any), supports(x)", {"Unknown literal value `x` @ x..x"}},
    };
    for (const auto& [options, expected] : cases) EXPECT_EQ(supports_of<FdiOptions>(options), expected) << options;
}

// A field list has no enum and struct halves, so its words are bare and the prefixed ones that a
// whole input needs are unknown here. The same `struct_named, "x", foo` that stops a whole input
// at "x" gives three errors in this form.
TEST(ShapeConversion, SupportsOfAFieldList) {
    // Repeating a word is harmless, and path segments after the first are ignored here too, so
    // `newtype::x` sets `newtype`.
    const quorbet::Vec<std::pair<const char*, Lines>> cases = {
        {"default", {"absent"}},
        {"supports(newtype)", {"[newtype]"}},
        {"supports()", {"[]"}},
        {"supports(any, unit, unit)", {"[unit,any]"}},
        {"supports(named, tuple, newtype::x)", {"[newtype,named,tuple]"}},
        {"supports(unit), supports(named)", {"[named]"}},
        // Every failure is gathered; an unknown word is spanned at that word.
        {"supports(struct_named, \"x\", foo)",
         {"Unknown literal value `struct_named` @ struct_named..struct_named",
          "Unexpected meta-item format `non-word` @ \"x\"..\"x\"", "Unknown literal value `foo` @ foo..foo"}},
        {"supports(unit, a = 1, enum_unit)",
         {"Unexpected meta-item format `non-word` @ a..1",
          "Unknown literal value `enum_unit` @ enum_unit..enum_unit"}},
        {"supports", {"Unexpected meta-item format `word` @ supports..supports"}},
        {"supports = \"named\"", {"Unexpected literal type `string` @ \"named\"..\"named\""}},
    };
    for (const auto& [options, expected] : cases) {
        EXPECT_EQ(supports_of<FromVariantOptions>(options), expected) << options;
    }
    const Built<FromVariantOptions> record("#[quorbet(supports())] struct S;");
    // A list written as `supports()` must be present but empty. It also has no prefix and is not
    // embedded, unlike the two halves that describe() checks for a whole input.
    EXPECT_TRUE(record.supports->prefix.empty() && !record.supports->embedded && record.supports->supports_none());
}

// The whole word is stripped until the prefix no longer fits: `enum_enum_named` becomes
// `enum_named`, then `named`. `struct_struct_` ends as nothing, which is no shape word, and the
// error quotes the word as it was given. An empty prefix must strip nothing, since every word
// starts with it and stripping would never end.
TEST(ShapeConversion, SetWordStripsThePrefixRepeatedly) {
    const struct {
        const char* prefix;
        const char* word;
        const char* result;  // the flags, or the error
    } cases[] = {
        {"enum_", "enum_enum_named", "[named]"},
        {"enum_", "enum_any", "[any]"},
        {"enum_", "tuple", "[tuple]"},  // the prefix may be absent
        {"struct_", "struct_struct_", "Unknown literal value `struct_struct_`"},
        {"struct_", "struct_Named", "Unknown literal value `struct_Named`"},
        {"", "struct_named", "Unknown literal value `struct_named`"},
        {"", "newtype", "[newtype]"},
    };
    for (const auto& c : cases) {
        // A fresh shape for each row, because set_word adds to the flags already there.
        model::DataShape shape = model::DataShape::with_prefix(c.prefix);
        error::Result<Unit> set = set_word(shape, c.word);
        // One column serves both outcomes: the flags when the word was taken, the message when it
        // was refused.
        EXPECT_EQ(set.ok() ? describe(shape) : to_std(set.error().to_string()), c.result)
            << c.prefix << " " << c.word;
    }
    model::DataShape twice = model::DataShape::with_prefix("enum_");
    // Setting the same flag twice is no error, whether or not the word carries the prefix.
    EXPECT_TRUE(set_word(twice, "unit").ok() && set_word(twice, "enum_unit").ok());
    EXPECT_EQ(describe(twice), "[unit]");
    EXPECT_TRUE(twice.embedded);
    // A new shape supports nothing until a word is set, and the next check shows that a single
    // flag is enough to change that.
    EXPECT_TRUE(model::DataShape::with_prefix("enum_").supports_none());
    EXPECT_FALSE(twice.supports_none());
}

// FromMeta is left out because it accepts enums, while these five report each variant as an error.
const quorbet::Vec<DeriveKind> kNodeDerives = {DeriveKind::FromDeriveInput, DeriveKind::FromField,
                                              DeriveKind::FromTypeParam, DeriveKind::FromVariant,
                                              DeriveKind::FromAttributes};

// The compile errors of one expansion, as "message @ first..last" by the input's texts.
Lines emitted_errors(DeriveKind kind, std::string_view src) {
    // Unlike errors_of, this runs the whole expansion, so it sees the errors as they are written
    // into the generated tokens.
    const syntax::TokenStream out = expand(kind, lex_marked(src));
    // Must be made from the same text as the expansion, because the ids in the error spans are
    // looked up in its token texts.
    const Declaration decl(src);
    Lines lines;
    for (const test::EmittedError& e : test::read_compile_errors(out)) {
        // An emitted error is located by the one span on its path, so a line names a single token,
        // as in "@ A". One at the call site points at no input token and gets no "@" part.
        lines.push_back(e.message + (e.path.is_call_site() ? "" : " @ " + decl.texts.at(e.path.id)));
    }
    return lines;
}

// A variant with attributes is spanned from its first token, so `B` is reported at "#". The
// unknown `x` in that attribute adds no error of its own. `attributes(a)` is there for
// FromAttributes, and the other derives accept it as well.
TEST(Receivers, AnEnumGetsOneErrorPerVariant) {
    for (const DeriveKind kind : kNodeDerives) {
        SCOPED_TRACE(static_cast<int>(kind));
        const char* src = "#[quorbet(attributes(a))] enum E { A, #[quorbet(x)] B(u8) = 3, C { c: u8 } }";
        EXPECT_EQ(emitted_errors(kind, src),
                  (Lines{"Unexpected meta-item format `enum variant` @ A",
                         "Unexpected meta-item format `enum variant` @ #",
                         "Unexpected meta-item format `enum variant` @ C"}));
    }
    // The same errors taken from the option reading, where both ends of the span are known. For a
    // bare variant both are its name.
    const Lines two = {"Unexpected meta-item format `enum variant` @ A..A",
                       "Unexpected meta-item format `enum variant` @ B..B"};
    EXPECT_EQ(errors_of<FdiOptions>("enum E { A, B }"), two);
    // The body's errors come first, so FromAttributes reports them, not its own check.
    EXPECT_EQ(errors_of<FromAttributesOptions>("enum E { A, B }"), two);
}

// An empty enum has no variant to report, so option reading finds no error and expansion itself
// must give up. Tuple structs get through in the same way. The FromAttributes rows name an
// attribute, or its own refusal would be reported first.
TEST(Receivers, ShapesNoGeneratorReads) {
    const struct {
        DeriveKind kind;
        const char* src;
        const char* message;
    } cases[] = {
        {DeriveKind::FromDeriveInput, "enum E {}", "Core loop on enums isn't supported"},
        {DeriveKind::FromField, "#[quorbet(forward_attrs)] enum E {}", "Core loop on enums isn't supported"},
        {DeriveKind::FromTypeParam, "enum E {}", "Core loop on enums isn't supported"},
        {DeriveKind::FromVariant, "#[quorbet(supports(any))] enum E {}", "Core loop on enums isn't supported"},
        {DeriveKind::FromAttributes, "#[quorbet(attributes(a))] enum E {}", "Core loop on enums isn't supported"},
        {DeriveKind::FromDeriveInput, "struct S(u8, u8);", "FieldsGen doesn't support tuples yet"},
        {DeriveKind::FromDeriveInput, "#[quorbet(attributes(a))] struct S();", "FieldsGen doesn't support tuples yet"},
        {DeriveKind::FromField, "struct S(u8);", "FieldsGen doesn't support tuples yet"},
        {DeriveKind::FromTypeParam, "struct S(u8);", "FieldsGen doesn't support tuples yet"},
        {DeriveKind::FromVariant, "#[quorbet(supports(newtype))] struct S(u8);",
         "FieldsGen doesn't support tuples yet"},
        {DeriveKind::FromAttributes, "#[quorbet(attributes(a))] struct S(u8, u8);",
         "FieldsGen doesn't support tuples yet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.src);
        // The expansion is expected to end with this message instead of returning a stream with
        // compile errors in it, so the result is discarded.
        EXPECT_ABANDON((void)expand(c.kind, lex_marked(c.src)), c.message);
    }
    // Option errors are reported before the shape is looked at.
    EXPECT_EQ(emitted_errors(DeriveKind::FromField, "#[quorbet(x)] struct S(u8);"), Lines{"Unknown field: `x` @ x"});
}

// Three things satisfy the check: a non-empty final `attributes(...)` list, a tuple struct with
// exactly one field, or a field that reads a whole attribute. `forward_attrs` and `from_ident` do
// not count. An empty enum is refused too, since it has no variant errors that would come first.
TEST(FromAttributesRefusal, AStructMustNameAttributesOrDelegate) {
    // The text has no "@" part, so the same list fits both errors_of and emitted_errors.
    const Lines nothing = {"FromAttributes without attributes collects nothing"};
    const quorbet::Vec<std::pair<const char*, Lines>> cases = {
        {"struct Outer { name: String }", nothing},
        {"#[quorbet(attributes())] struct Outer { name: String }", nothing},
        {"#[quorbet(attributes(a), attributes())] struct Outer { name: String }", nothing},
        {"#[quorbet(forward_attrs, from_ident)] struct Outer { name: String }", nothing},
        {"struct Outer;", nothing},
        {"struct Outer();", nothing},
        {"struct Outer(Inner, Other);", nothing},
        {"enum E {}", nothing},
        {"struct Outer(Inner);", {}},
        {"#[quorbet(default, map = \"f\")] struct Outer(#[quorbet(skip)] Inner);", {}},
        {"struct Outer { #[quorbet(attribute = \"default\")] value: Expr }", {}},
        {"#[quorbet(attributes(my))] struct Outer { name: String }", {}},
        {"#[quorbet(attributes(my))] struct Outer;", {}},
        // Never reported together with other errors.
        {"struct Outer { #[quorbet(x)] name: String }", {"Unknown field: `x` @ x..x"}},
        {"#[quorbet(y)] struct Outer { name: String }", {"Unknown field: `y` @ y..y"}},
    };
    // An empty list in a row means that the declaration is accepted.
    for (const auto& [src, errors] : cases) EXPECT_EQ(errors_of<FromAttributesOptions>(src), errors) << src;
    // Spanless, so at the call site.
    EXPECT_EQ(emitted_errors(DeriveKind::FromAttributes, "struct Outer { name: String }"), nothing);
}

// "name@first..last" of each field that reads a whole attribute, by its option item.
std::string whole_attributes(const model::FromDeriveInput& record, const Declaration& decl) {
    quorbet::Vec<std::string> out;
    for (const model::Field& field : record.outer.container.data.as_struct()->fields) {
        // Ordinary fields are skipped, so `c` in the test below leaves no trace in the result.
        if (!field.attribute) continue;
        // The name is printed without a leading `::`, while the item's last token shows the
        // literal as written: x::y@attribute.."::x::y".
        out.push_back(to_std(field.attribute->name) + "@" +
                      decl.texts.at(field.attribute->item.first.id) + ".." +
                      decl.texts.at(field.attribute->item.last.id));
    }
    return joined(out);
}

// The names and spans are checked on one record. For the other derives it is enough that the same
// declaration reads without errors.
TEST(WholeAttributeOption, ReadByTheNodeReaders) {
    const char* src =
        "#[quorbet(attributes(my), forward_attrs)] struct S { #[quorbet(attribute = \"default\")] a: Expr,"
        " #[quorbet(attribute = \"::x::y\", multiple)] b: Vec<Expr>, c: u8 }";
    const Declaration decl(src);
    EXPECT_EQ(whole_attributes(Built<FdiOptions>(src), decl),
              "default@attribute..\"default\",x::y@attribute..\"::x::y\"");
    for (const Lines& errors : {errors_of<FromFieldOptions>(src), errors_of<FromVariantOptions>(src),
                                errors_of<FromTypeParamOptions>(src), errors_of<FromAttributesOptions>(src)}) {
        EXPECT_EQ(errors, Lines{});
    }
}

// Names are compared without a leading `::`, so `attributes(a::b)` clashes with "::a::b". Between
// two fields the later one is reported and names the earlier, even with an unrelated field in
// between.
TEST(WholeAttributeOption, DeclarationErrorsWithTheirSpans) {
    // The two exclusive pairs are spanned at different options: the clash with `flatten` at
    // `flatten`, the clash with `alias` at the whole `attribute` item.
    const quorbet::Vec<std::pair<const char*, Lines>> cases = {
        {"struct S { #[quorbet(attribute = \"a\", attribute = \"b\")] x: u8 }",
         {"Duplicate field `attribute` @ attribute..\"b\""}},
        {"struct S { #[quorbet(attribute)] x: u8 }", {"Unexpected meta-item format `word` @ attribute..attribute"}},
        {"struct S { #[quorbet(attribute = 1)] x: u8 }", {"Unexpected literal type `int` @ 1..1"}},
        {"struct S { #[quorbet(attribute = \"a b\")] x: u8 }", {"Unknown literal value `a b` @ \"a b\"..\"a b\""}},
        // The walk reads each name in one way only.
        {"#[quorbet(attributes(my, default))] struct S { #[quorbet(attribute = \"default\")] x: u8 }",
         {"Attribute `default` is read whole by this field and also listed in `attributes(...)`"
          " @ attribute..\"default\""}},
        {"#[quorbet(attributes(a::b))] struct S { #[quorbet(attribute = \"::a::b\")] x: u8 }",
         {"Attribute `a::b` is read whole by this field and also listed in `attributes(...)`"
          " @ attribute..\"::a::b\""}},
        {"#[quorbet(forward_attrs(doc, default))] struct S { #[quorbet(attribute = \"default\")] x: u8 }",
         {"Attribute `default` is read whole by this field and also listed in `forward_attrs(...)`"
          " @ attribute..\"default\""}},
        {"struct S { #[quorbet(attribute = \"d\")] x: u8, y: u8, #[quorbet(attribute = \"d\")] z: u8 }",
         {"Attribute `d` is already read whole by field `x` @ attribute..\"d\""}},
        // A whole attribute has no keyword to flatten into or to alias.
        {"struct S { #[quorbet(attribute = \"d\", flatten)] x: u8 }",
         {"Options `flatten` and `attribute` are mutually exclusive @ flatten..flatten"}},
        {"struct S { #[quorbet(attribute = \"d\", alias = \"e\")] x: u8 }",
         {"Options `attribute` and `alias` are mutually exclusive @ attribute..\"d\""}},
        // Every field is still read, in order.
        {"#[quorbet(attributes(d))] struct S { #[quorbet(attribute = \"d\")] x: u8, #[quorbet(zz)] y: u8 }",
         {"Attribute `d` is read whole by this field and also listed in `attributes(...)` @ attribute..\"d\"",
          "Unknown field: `zz` @ zz..zz"}},
    };
    // Both derives must agree, since the clash is between a field and the item keywords that they
    // share.
    for (const auto& [src, errors] : cases) {
        EXPECT_EQ(errors_of<FdiOptions>(src), errors) << src;
        EXPECT_EQ(errors_of<FromFieldOptions>(src), errors) << src;
    }
    // `FromMeta` reads no node, in a struct's fields as in a variant's.
    const Lines from_meta = {"Option `attribute` is not supported by FromMeta @ attribute..\"d\""};
    EXPECT_EQ(errors_of<FromMetaOptions>("struct S { #[quorbet(attribute = \"d\")] x: u8 }"), from_meta);
    // FromMeta accepts enums, so reading goes on into the variant's own fields and finds the
    // option there.
    EXPECT_EQ(errors_of<FromMetaOptions>("enum E { V { #[quorbet(attribute = \"d\")] x: u8 } }"), from_meta);
}

}  // namespace
}  // namespace quorbet::options
