// The option records read from whole declarations: which errors come back, in which
// order and at which tokens; the abandon cases; and the model the records fill.
#include <gtest/gtest.h>

#include <string>

#include "error/debug_print.hpp"
#include "error/mod.hpp"
#include "error_test_support.hpp"
#include "option_test_support.hpp"
#include "options/core.hpp"
#include "options/from_meta_options.hpp"
#include "options/mod.hpp"
#include "syntax/derive_input.hpp"
#include "util/path_to_string.hpp"
#include "base/vec.hpp"

namespace quorbet::options {
namespace {

using option_testing::Declaration;

using Built = option_testing::Built<FromMetaOptions>;

// One declaration and the complete list of leaf errors it must give. The lists are compared whole,
// so a missing, extra or reordered error fails the row, and an empty list means the declaration
// must read without error.
struct ErrorCase {
    const char* src;
    quorbet::Vec<std::string> errors;
};

// An expectation ends in the first and last token of the error's span. With `#[quorbet(foo = 1,
// allow_unknown_fields)]` the span covers the whole item `foo = 1`, hence `@ foo..1`, while a bad
// literal is marked at the literal alone, as in `@ 1..1`. An error without a span has no ` @ `
// part, as in the union row.
TEST(OptionErrors, EveryProblemInSourceOrderAtItsItem) {
    // Some rows pin rules that are easy to break. A keyword counts as used by its presence, not
    // its value, so `skip = false` after `skip` is a duplicate. After `map`, each `and_then`
    // conflicts with `map`; the second one isn't called a duplicate. The `flatten` conflicts are
    // held back while the field has errors of its own, so `x` beside `and_then` gives one error.
    // Aliases are compared with final names: under kebab-case `a_b` becomes `a-b`, which the alias
    // `a-b` on another field then hits.
    const quorbet::Vec<ErrorCase> cases = {
        {"struct S { a: u8 }", {}},
        {"#[doc = \"x\"] #[other(foo = bar)] #[quorbet()] struct S { #[quorbet()] a: u8, }", {}},
        {"#[::quorbet(foo)] #[quorbet::x(foo)] #[r#quorbet(foo)] struct S;", {}},
        // Item keywords.
        {"#[quorbet(foo = 1, allow_unknown_fields)] struct S;",
         {"Unknown field: `foo` @ foo..1"}},
        {"#[quorbet(foo::default, ::default)] struct S;",
         {"Unknown field: `foo::default` @ foo..default", "Unknown field: `default` @ :..default"}},
        {"#[quorbet(default, default = \"make\")] struct S;",
         {"Duplicate field `default` @ default..\"make\""}},
        {"#[quorbet(default)] #[quorbet(default)] struct S;", {"Duplicate field `default` @ default..default"}},
        {"#[quorbet(map = \"a\", map = \"b\")] struct S;", {"Duplicate field `map` @ map..\"b\""}},
        {"#[quorbet(and_then = \"a\", map = \"b\")] struct S;",
         {"Options `map` and `and_then` are mutually exclusive @ map..\"b\""}},
        {"#[quorbet(map = \"a\", and_then = \"b\", and_then = \"c\")] struct S;",
         {"Options `and_then` and `map` are mutually exclusive @ and_then..\"b\"",
          "Options `and_then` and `map` are mutually exclusive @ and_then..\"c\""}},
        {"#[quorbet(allow_unknown_fields, allow_unknown_fields)] struct S;",
         {"Duplicate field `allow_unknown_fields` @ allow_unknown_fields..allow_unknown_fields"}},
        {"#[quorbet(allow_unknown_fields = true)] struct S;",
         {"Unexpected literal type `bool` @ true..true"}},
        {"#[quorbet(rename_all = \"Snake_Case\")] struct S;",
         {"Unknown literal value `Snake_Case` @ \"Snake_Case\"..\"Snake_Case\""}},
        {"#[quorbet(rename_all)] struct S;", {"Unexpected meta-item format `word` @ rename_all..rename_all"}},
        {"#[quorbet(rename_all = \"camelCase\", rename_all = \"kebab-case\", bound = \"T: A\", bound = \"\")] "
         "struct S;",
         {}},
        {"#[quorbet(bound = \"T:\")] struct S;", {}},
        {"#[quorbet(default(x))] struct S;", {"Unexpected meta-item format `list` @ default..("}},
        {"#[quorbet(default = 1)] struct S { #[quorbet(default = \"a b\")] a: u8 }",
         {"Unexpected literal type `int` @ 1..1"}},
        {"struct S { #[quorbet(default = \"a b\")] a: u8, #[quorbet(default = 'c')] b: u8 }",
         {"Unknown literal value `a b` @ \"a b\"..\"a b\"", "Unexpected literal type `char` @ 'c'..'c'"}},
        // Field keywords, two attributes counting as one list.
        {"struct S { #[quorbet(rename = \"a\")] #[quorbet(rename = \"b\")] a: u8 }",
         {"Duplicate field `rename` @ rename..\"b\""}},
        {"struct S { #[quorbet(unknown_key, rename = 5)] a: u8 }",
         {"Unknown field: `unknown_key` @ unknown_key..unknown_key", "Unexpected literal type `int` @ 5..5"}},
        {"struct S { #[quorbet(skip)] #[quorbet(skip = false)] a: u8 }", {"Duplicate field `skip` @ skip..false"}},
        {"struct S { #[quorbet(multiple = \"yes\", flat, with = \"a b\")] a: u8 }",
         {"Unknown literal value `yes` @ \"yes\"..\"yes\"", "Unknown field: `flat` @ flat..flat",
          "Unknown literal value `a b` @ \"a b\"..\"a b\""}},
        {"struct S { #[quorbet(and_then = \"f\", map = \"g\")] a: u8 }",
         {"Options `map` and `and_then` are mutually exclusive @ map..\"g\""}},
        // `flatten`: a bare word, alone among the options that give a key, a value or
        // a conversion, on a named field; each conflict at the keyword, after the
        // field's own option errors.
        {"struct S { #[quorbet(flatten)] a: Inner }", {}},
        {"struct S { #[quorbet(flatten, flatten)] a: Inner, #[quorbet(flatten = true)] b: Inner }",
         {"Duplicate field `flatten` @ flatten..flatten", "Unexpected literal type `bool` @ true..true"}},
        {"struct S { #[quorbet(rename = \"x\", flatten, default, with = \"f\", map = \"g\")] "
         "#[quorbet(multiple)] a: Inner }",
         {"Options `flatten` and `rename` are mutually exclusive @ flatten..flatten",
          "Options `flatten` and `default` are mutually exclusive @ flatten..flatten",
          "Options `flatten` and `with` are mutually exclusive @ flatten..flatten",
          "Options `flatten` and `map` are mutually exclusive @ flatten..flatten",
          "Options `flatten` and `multiple` are mutually exclusive @ flatten..flatten"}},
        {"struct S { #[quorbet(flatten, and_then = \"g\", x)] a: Inner }", {"Unknown field: `x` @ x..x"}},
        {"struct S { #[quorbet(flatten, and_then = \"g\")] a: Inner }",
         {"Options `flatten` and `and_then` are mutually exclusive @ flatten..flatten"}},
        {"struct S(#[quorbet(flatten)] Inner);", {"`flatten` needs a named field @ flatten..flatten"}},
        {"enum E { A(#[quorbet(flatten)] Inner), B { #[quorbet(flatten)] b: Inner } }",
         {"`flatten` needs a named field @ flatten..flatten"}},
        // `alias`: repeatable strings, none empty, none a key or alias of the same
        // level (its own key, a sibling's, a renamed one's), each error at the alias.
        {"struct S { #[quorbet(alias = \"t\", alias = \"u\")] #[quorbet(alias = \"v\")] a: u8, "
         "#[quorbet(alias = \"w\")] b: u8 }",
         {}},
        {"struct S { #[quorbet(alias = 5, alias = \"\", alias)] a: u8 }",
         {"Unexpected literal type `int` @ 5..5", "An alias cannot be empty @ alias..\"\"",
          "Unexpected meta-item format `word` @ alias..alias"}},
        {"struct S { #[quorbet(alias = \"t\", alias = \"t\")] a: u8, #[quorbet(alias = \"b\")] b: u8 }",
         {"Alias `t` is already a key or an alias @ alias..\"t\"",
          "Alias `b` is already a key or an alias @ alias..\"b\""}},
        {"struct S { #[quorbet(alias = \"b\")] a: u8, #[quorbet(alias = \"a\")] b: u8, "
         "#[quorbet(alias = \"x\")] c: u8, #[quorbet(rename = \"x\")] d: u8 }",
         {"Alias `a` is already a key or an alias @ alias..\"a\"",
          "Alias `b` is already a key or an alias @ alias..\"b\"",
          "Alias `x` is already a key or an alias @ alias..\"x\""}},
        {"#[quorbet(rename_all = \"kebab-case\")] struct S { a_b: u8, #[quorbet(alias = \"a-b\")] c: u8 }",
         {"Alias `a-b` is already a key or an alias @ alias..\"a-b\""}},
        {"enum E { #[quorbet(alias = \"f\")] Fast, #[quorbet(alias = \"f\")] Full, "
         "T { #[quorbet(alias = \"x\")] a: u8, #[quorbet(alias = \"x\")] b: u8 } }",
         {"Alias `f` is already a key or an alias @ alias..\"f\"",
          "Alias `x` is already a key or an alias @ alias..\"x\""}},
        {"enum E { #[quorbet(alias = \"full\")] Fast, Full }",
         {"Alias `full` is already a key or an alias @ alias..\"full\""}},
        {"struct S { #[quorbet(flatten, alias = \"c\")] a: Inner }",
         {"Options `flatten` and `alias` are mutually exclusive @ flatten..flatten"}},
        // Fields in order; a tuple struct's fields like named ones.
        {"struct S { #[quorbet(x)] a: u8, b: u8, #[quorbet(y = 1)] c: u8 }",
         {"Unknown field: `x` @ x..x", "Unknown field: `y` @ y..1"}},
        {"struct S(#[quorbet(x)] u8, #[quorbet(default, default)] u8);",
         {"Unknown field: `x` @ x..x", "Duplicate field `default` @ default..default"}},
        // An item-level error is reported alone: the body is not read.
        {"#[quorbet(x)] struct S { #[quorbet(y)] a: u8 }", {"Unknown field: `x` @ x..x"}},
        // Variants: every variant, each stopping at its first bad field, its own
        // attribute errors hiding its fields'.
        {"enum E { A { #[quorbet(x)] a: u8, #[quorbet(y)] b: u8 }, B(#[quorbet(z)] u8) }",
         {"Unknown field: `x` @ x..x", "Unknown field: `z` @ z..z"}},
        {"enum E { #[quorbet(v)] A { #[quorbet(x)] a: u8 } }", {"Unknown field: `v` @ v..v"}},
        {"enum E { #[quorbet(allow_unknown_fields, default, rename_all = \"x\")] A }",
         {"Unknown field: `allow_unknown_fields` @ allow_unknown_fields..allow_unknown_fields",
          "Unknown field: `default` @ default..default", "Unknown field: `rename_all` @ rename_all..\"x\""}},
        {"enum E { #[quorbet(rename = \"a\", rename = \"b\", skip, skip)] A }",
         {"Duplicate field `rename` @ rename..\"b\"", "Duplicate field `skip` @ skip..skip"}},
        {"union U { a: u8 }", {"Unions are not supported"}},
    };
    // Each row is lexed, parsed and read anew, so nothing carries over between rows. A typing
    // mistake in a row's source shows up as a separate failure from the parse check in
    // `Declaration`, not just as a wrong list here.
    for (const ErrorCase& c : cases) {
        EXPECT_EQ(option_testing::errors_of<FromMetaOptions>(c.src), c.errors) << c.src;
    }
}

// These inputs never come back as an error list: the read abandons. In the row with `x, skip,
// "x"`, the unknown field `x` comes first, yet the expected message is about the literal, so
// errors gathered before an abandon are not what gets reported.
TEST(OptionErrors, MalformedAttributesAbandon) {
    // The first of each pair is the declaration, the second the message expected from the abandon.
    // The message quotes the offending part: the whole attribute content for `quorbet = "x"`, but
    // just the item for a stray literal inside the list.
    const quorbet::Vec<std::pair<const char*, const char*>> cases = {
        {"#[quorbet] struct S;", "Wasn't able to parse: `quorbet`"},
        {"#[quorbet = \"x\"] struct S;", "Wasn't able to parse: `quorbet = \"x\"`"},
        {"#[quorbet(\"x\")] struct S;", "Wasn't able to parse: `\"x\"`"},
        {"#[quorbet(rename = foo)] struct S;", "Unable to parse #[quorbet(rename = foo)]"},
        {"#[quorbet[a]] struct S;", "Unable to parse #[quorbet[a]]"},
        // Reached after gathered errors, still abandons.
        {"struct S { #[quorbet(x, skip, \"x\")] a: u8 }", "Wasn't able to parse: `\"x\"`"},
        {"enum E { A(#[quorbet = 1] u8) }", "Wasn't able to parse: `quorbet = 1`"},
    };
    for (const auto& [src, message] : cases) {
        // Parsing and building the container stay outside `EXPECT_ABANDON`, so an abandon in
        // either of them can't be taken for the one expected from `read`.
        Declaration decl(src);
        model::Container item(decl.input);
        EXPECT_ABANDON((void)FromMetaOptions::read(item, decl.input), message);
    }
}

// A record of another derive, which keeps the rejecting `parse_variant`.
class FieldsOnly final : public ParseInput {
public:
    // Refuses each keyword it is given, with the error placed at that item. The test below calls
    // `parse_body` directly and expects no `Unknown field` error, so the `x` on variant `B` must
    // not be reported through this method.
    Result<Unit> parse_nested(const syntax::MetaNode& meta) override {
        return util::unknown_field_path(meta.path()).with_span(meta);
    }
    // Accepts a field without looking at its attributes, so an error from this record's body can't
    // come from its fields.
    Result<Unit> parse_field(const syntax::FieldNode&) override { return Unit{}; }
};

// `parse_variant` is left as inherited, and its refusal must cover both variants: the error for
// `A` doesn't stop the walk before `B`.
TEST(OptionFramework, OtherDerivesRejectEachVariant) {
    Declaration decl("enum E { A, #[quorbet(x)] B(u8) = 3 }");
    FieldsOnly record;
    Result<Unit> result = record.parse_body(decl.input);
    ASSERT_FALSE(result.ok());
    // The second span starts at the `#` of the variant's attribute and ends at its discriminant
    // `3`, so the error covers the variant as a whole and not just its name. `take_error` moves
    // the error out of `result`, which is why the check that it failed comes first.
    EXPECT_EQ(decl.describe(std::move(result).take_error()),
              (quorbet::Vec<std::string>{"Unexpected meta-item format `enum variant` @ A..A",
                                        "Unexpected meta-item format `enum variant` @ #..3"}));
    // The refusal belongs to the variants, not to the enum: with no variants there is nothing to
    // refuse and the body reads. The temporary declaration lives until the end of the statement,
    // long enough for the call.
    EXPECT_TRUE(record.parse_body(Declaration("enum E {}").input).ok());
}

// Returns the final key of each field, in declaration order. The record must hold a struct and
// must already have been read, because both `as_struct()` and `attr_name` are dereferenced
// unchecked. The strings are copied out, so the result may outlive a temporary record.
quorbet::Vec<std::string> field_names(const model::Container& record) {
    quorbet::Vec<std::string> out;
    for (const model::Field& field : record.data.as_struct()->fields) out.push_back(to_std(*field.attr_name));
    return out;
}

// `rename` wins over the rule and its text isn't converted: under kebab-case `foo_bar` becomes
// `foo-bar`, but a field renamed to `fb` stays `fb`, and `X_Y` survives snake_case.
TEST(FieldRecords, NamesFromRenameAndTheRule) {
    // Field names are taken as snake_case already, so snake_case and lowercase leave `foo_Bar`
    // alone. Tuple fields go through the rule with the placeholder `__unnamed`: PascalCase drops
    // the underscores and gives `Unnamed`, while kebab-case turns each underscore into a dash and
    // gives `--unnamed`. With two `rename_all` keywords the later one counts; camelCase would have
    // left a small first letter.
    const quorbet::Vec<std::pair<const char*, quorbet::Vec<std::string>>> cases = {
        {"struct S { foo_bar: u8, r#type: u8 }", {"foo_bar", "type"}},
        {"#[quorbet(rename_all = \"kebab-case\")] struct S { foo_bar: u8, #[quorbet(rename = \"fb\")] x_y: u8 }",
         {"foo-bar", "fb"}},
        {"#[quorbet(rename_all = \"snake_case\")] struct S { #[quorbet(rename = \"X_Y\")] a: u8, foo_Bar: u8 }",
         {"X_Y", "foo_Bar"}},
        {"#[quorbet(rename_all = \"lowercase\")] struct S { foo_Bar: u8 }", {"foo_Bar"}},
        {"#[quorbet(rename_all = \"camelCase\", rename_all = \"PascalCase\")] struct S(u8, u8);",
         {"Unnamed", "Unnamed"}},
        {"#[quorbet(rename_all = \"kebab-case\")] struct S(u8);", {"--unnamed"}},
        {"struct S(u8);", {"__unnamed"}},
    };
    // `Built` abandons when the read gives errors, so these rows must be valid declarations. The
    // record is a temporary, which is fine because `field_names` returns copies.
    for (const auto& [src, names] : cases) EXPECT_EQ(field_names(Built(src)), names) << src;

    const Built tuple("struct S(u8);");
    // No input token stands behind the placeholder name of a tuple field, so its identifier must
    // carry the call-site span and not that of a neighbouring token.
    EXPECT_EQ(tuple.data.as_struct()->fields[0].ident.token.span, syntax::Span::call_site());
}

TEST(FieldRecords, RawIdentifiersLoseTheirPrefixBeforeTheRule) {
    // Each rule on a raw field and a raw variant; `rename` keeps its text, `r#` and all.
    const struct {
        // An empty rule means that no `rename_all` is written at all, which tests the starting
        // rules: fields keep their names, variants go to snake_case.
        const char* rule;
        // Expected for `r#type_name`, both as a struct field and as a field inside the raw
        // variant.
        const char* field;
        // Expected for the variant `r#TypeName`. It differs from the field under lowercase: a
        // variant is lowercased without separators, giving `typename`, while the field keeps its
        // underscore as `type_name`.
        const char* variant;
    } cases[] = {
        {"", "type_name", "type_name"},
        {"lowercase", "type_name", "typename"},
        {"PascalCase", "TypeName", "TypeName"},
        {"camelCase", "typeName", "typeName"},
        {"snake_case", "type_name", "type_name"},
        {"SCREAMING_SNAKE_CASE", "TYPE_NAME", "TYPE_NAME"},
        {"kebab-case", "type-name", "type-name"},
    };
    for (const auto& c : cases) {
        // The checks below don't print the rule themselves; the trace adds it to each failure in
        // this round of the loop.
        SCOPED_TRACE(c.rule);
        const std::string rule = *c.rule ? std::string("#[quorbet(rename_all = \"") + c.rule + "\")] " : "";
        // Kept in a named variable because `f` below is a reference into this record and would
        // dangle if the record were a temporary. The same goes for `variants` and `v`.
        const Built fields(
            rule + "struct S { r#type_name: u8, #[quorbet(rename = \"r#Kind\")] r#kind: u8, plain: u8 }");
        const quorbet::Vec<model::Field>& f = fields.data.as_struct()->fields;
        EXPECT_EQ(*f[0].attr_name, c.field);
        EXPECT_EQ(*f[1].attr_name, "r#Kind");
        EXPECT_TRUE(f[0].raw_keyword);
        // The field is declared as `r#kind`, yet the flag is false: `raw_keyword` goes with a key
        // derived from a raw identifier, and here `rename` supplied the key.
        EXPECT_FALSE(f[1].raw_keyword);
        EXPECT_FALSE(f[2].raw_keyword);
        const Built variants(rule + "enum E { r#TypeName { r#type_name: u8 }, Plain }");
        const quorbet::Vec<model::Variant>& v = *variants.data.as_enum();
        EXPECT_EQ(*v[0].attr_name, c.variant);
        EXPECT_TRUE(v[0].raw_keyword);
        EXPECT_FALSE(v[1].raw_keyword);
        // A variant's fields follow the enum's rule as field names.
        EXPECT_EQ(*v[0].data.fields[0].attr_name, c.field);
        EXPECT_TRUE(v[0].data.fields[0].raw_keyword);
    }
}

// The default each field ends with: "-" absent, "inherit", "trait" or the path.
quorbet::Vec<std::string> field_defaults(const model::Container& record) {
    quorbet::Vec<std::string> out;
    for (const model::Field& field : record.data.as_struct()->fields) {
        // Absence has to be tested first, since the branches after it dereference `default_expr`
        // to read its kind. The last branch takes what is neither `Inherit` nor `Trait` as a path.
        if (!field.default_expr) {
            out.push_back("-");
        } else if (field.default_expr->kind == model::DefaultExpression::Kind::Inherit) {
            out.push_back("inherit");
        } else if (field.default_expr->kind == model::DefaultExpression::Kind::Trait) {
            out.push_back("trait");
        } else {
            out.push_back(to_std(util::path_to_string(field.default_expr->path)));
        }
    }
    return out;
}

// A field's own default comes first, then the item's, then the one implied by `skip`.
TEST(FieldRecords, DefaultsFromTheFieldTheItemAndSkip) {
    // In the first row the item has a default, so the plain field and the skipped one both
    // inherit, while `b` keeps its own `make_x`. In the second row there is nothing to inherit:
    // `skip` falls back to the trait, and `skip = false` gives no default, just like a plain
    // field. In the last row the item's path `a::b` isn't copied into the field, which is merely
    // marked as inheriting.
    const quorbet::Vec<std::pair<const char*, quorbet::Vec<std::string>>> cases = {
        {"#[quorbet(default)] struct S { a: u8, #[quorbet(default = \"make_x\")] b: u8, #[quorbet(skip)] c: u8 }",
         {"inherit", "make_x", "inherit"}},
        {"struct S { a: u8, #[quorbet(skip)] b: u8, #[quorbet(skip = false)] c: u8, #[quorbet(default)] d: u8 }",
         {"-", "trait", "-", "trait"}},
        {"#[quorbet(default = \"a::b\")] struct S(u8);", {"inherit"}},
    };
    for (const auto& [src, defaults] : cases) EXPECT_EQ(field_defaults(Built(src)), defaults) << src;
}

TEST(FieldRecords, KeywordValuesAreStored) {
    const Built record(
        "struct S { #[quorbet(with = \"parse_it\", map = \"f\", multiple, skip = false)] a: u8, b: u8 }");
    const model::Field& a = record.data.as_struct()->fields[0];
    // This asks whether each value is present, not whether it is true: `skip = false` passes here
    // as a stored false, checked further down. It is an assertion because the lines below
    // dereference these values.
    ASSERT_TRUE(a.with && a.post_transform && a.multiple && a.skip);
    EXPECT_EQ(util::path_to_string(*a.with), "parse_it");
    // The transform remembers which keyword introduced it, so `map` and `and_then` can share one
    // member and still be told apart.
    EXPECT_EQ(a.post_transform->transformer.text(), "map");
    EXPECT_EQ(util::path_to_string(a.post_transform->function), "f");
    EXPECT_TRUE(*a.multiple);
    EXPECT_FALSE(*a.skip);
    const model::Field& b = record.data.as_struct()->fields[1];
    // Keywords that weren't written stay absent instead of being filled with false or a fallback,
    // so a later step can tell "not given" from "given as false".
    EXPECT_FALSE(b.with || b.post_transform || b.multiple || b.skip || b.default_expr);
}

TEST(CoreRecord, ItemKeywords) {
    // The two attributes count as one list. `rename_all` and `bound` occur in both and are allowed
    // to, unlike most of the other keywords here, which would be duplicates.
    const Built record(
        "#[quorbet(rename_all = \"camelCase\", and_then = \"check\", bound = \"T: A, U: B\", "
        "allow_unknown_fields)] #[quorbet(rename_all = \"kebab-case\", bound = \"V: C\", default = \"mk\")] "
        "struct S<T> { a_b: T }");
    const model::Container& core = record;
    EXPECT_EQ(core.ident.text(), "S");
    // Just the declared `T` is counted. The bounds also name `U` and `V`, which the struct doesn't
    // declare, and the record still reads without error.
    EXPECT_EQ(core.generics.params.size(), 1u);
    // The later `rename_all` wins.
    EXPECT_EQ(*core.data.as_struct()->fields[0].attr_name, "a-b");
    ASSERT_TRUE(core.post_transform && core.bound && core.default_expr);
    EXPECT_EQ(core.post_transform->transformer.text(), "and_then");
    // The later `bound` replaces the earlier one. The first has two predicates, `T: A` and `U: B`,
    // the second has one, `V: C`; merging them would give three.
    EXPECT_EQ(core.bound->size(), 1u);
    EXPECT_EQ(core.default_expr->kind, model::DefaultExpression::Kind::Explicit);
    EXPECT_TRUE(core.allow_unknown_fields.is_present());

    // Without attributes, the optional keywords must be absent and the flag unset.
    const Built plain("struct S;");
    EXPECT_TRUE(plain.data.as_struct()->is_unit());
    EXPECT_FALSE(plain.allow_unknown_fields.is_present() || plain.default_expr || plain.bound);
    // An enum's variants start from snake_case, a struct's fields from their names.
    EXPECT_EQ(*Built("enum E { FooBar }").data.as_enum()->at(0).attr_name, "foo_bar");
    // The starting rule for fields leaves `FooBar` untouched, where the same name as a variant
    // turned into `foo_bar`.
    EXPECT_EQ(*Built("struct S { FooBar: u8 }").data.as_struct()->fields[0].attr_name, "FooBar");
}

TEST(VariantRecords, NamesFlagsAndFields) {
    const Built record(
        "#[quorbet(allow_unknown_fields, default)] enum E { Alpha, #[quorbet(rename = \"b\")] BetaGamma(u8, u16), "
        "#[quorbet(skip = false)] IOError { foo_bar: u8, #[quorbet(skip)] s: u8 } }");
    const quorbet::Vec<model::Variant>& variants = *record.data.as_enum();
    // Stops the test here if the count is wrong, since the lines below index up to 2.
    ASSERT_EQ(variants.size(), 3u);
    EXPECT_EQ(*variants[0].attr_name, "alpha");
    EXPECT_EQ(*variants[1].attr_name, "b");
    // Each capital starts a new word, so `IOError` splits into `I`, `O` and `Error`, not into `IO`
    // and `Error`.
    EXPECT_EQ(*variants[2].attr_name, "i_o_error");
    EXPECT_TRUE(variants[0].data.is_unit() && variants[0].data.is_empty());
    // A variant without the keyword has no value at all, while the third one holds an explicit
    // false.
    EXPECT_FALSE(variants[0].skip.has_value());
    ASSERT_TRUE(variants[2].skip.has_value());
    EXPECT_FALSE(*variants[2].skip);
    // The flag is written on the enum and must reach every variant, whatever its shape.
    for (const model::Variant& v : variants) EXPECT_EQ(v.allow_unknown_fields, Maybe<bool>(true));

    const ast::Fields<model::Field>& tuple = variants[1].data;
    ASSERT_EQ(tuple.len(), 2u);
    EXPECT_EQ(tuple.style, ast::Style::Tuple);
    // Both fields of the tuple variant share the same placeholder as identifier and key, so
    // neither can serve to tell the fields apart.
    EXPECT_EQ(tuple.fields[0].ident.text(), "__unnamed");
    EXPECT_EQ(*tuple.fields[1].attr_name, "__unnamed");

    // The enum's rule renames fields as field names (snake_case keeps them), and the
    // enum's default is not inherited by variant fields: only `skip` gives one.
    const ast::Fields<model::Field>& named = variants[2].data;
    EXPECT_EQ(*named.fields[0].attr_name, "foo_bar");
    EXPECT_FALSE(named.fields[0].default_expr.has_value());
    ASSERT_TRUE(named.fields[1].default_expr.has_value());
    // The enum has a `default`, which would have made this `Inherit` in a struct; here `skip` must
    // give `Trait`.
    EXPECT_EQ(named.fields[1].default_expr->kind, model::DefaultExpression::Kind::Trait);

    const Built screaming(
        "#[quorbet(rename_all = \"SCREAMING_SNAKE_CASE\")] enum E { Alpha, BetaGamma { a_b: u8 } }");
    const quorbet::Vec<model::Variant>& loud = *screaming.data.as_enum();
    EXPECT_EQ(*loud[0].attr_name, "ALPHA");
    EXPECT_EQ(*loud[1].attr_name, "BETA_GAMMA");
    EXPECT_EQ(*loud[1].data.fields[0].attr_name, "A_B");
    // Without the enum's flag, a variant holds a present false, not an absent value.
    EXPECT_EQ(loud[0].allow_unknown_fields, Maybe<bool>(false));
    // The written rule replaces the variants' starting snake_case instead of being applied after
    // it, so the name comes out as it was declared.
    EXPECT_EQ(*Built("#[quorbet(rename_all = \"PascalCase\")] enum E { BetaGamma }").data.as_enum()->at(0).attr_name,
              "BetaGamma");
}

}  // namespace
}  // namespace quorbet::options
