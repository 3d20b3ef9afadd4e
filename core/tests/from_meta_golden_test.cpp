// Golden tests of the `FromMeta` derive: a declaration in, the exact emitted tokens out,
// for every body shape, the impl header and its bounds, spans, and the abandoned shapes.
#include <gtest/gtest.h>

#include <string>

#include "error_test_support.hpp"
#include "expand.hpp"
#include "golden_test_support.hpp"
#include "base/vec.hpp"

namespace quorbet::golden {
namespace {

// The start of the named-struct body, before its declarations.
const std::string kFromList =
    "fn from_list ( __items : & [ ::quorbet::syntax::NestedNode ] ) -> ::quorbet::Result < Self > {";

// The parts of a named struct's `from_list` that vary with its options, in the order `named_impl`
// puts them into the fixed text. A part left empty means that nothing is emitted there; the extra
// space it leaves is harmless because tokens are compared, not text.
struct NamedBody {
    // Locals that collect the state of the fields while the items are read.
    std::string declarations;
    std::string arms;
    // The `__other` arm, which takes the names that `arms` does not match.
    std::string unknown;
    // Run after the loop and before the errors are returned, so missing fields are reported
    // together with the errors of the items.
    std::string checks;
    // Statement that builds `__default`, the item's own default value. It follows the return on
    // errors, so the default is only made for input that was read without errors.
    std::string fallback;
    std::string initializers;
    // Call chained to the finished `Ok ( Self { ... } )`, such as `. map ( f )`.
    std::string post;
};

// Order matters in the expected text: the checks push into `__errors`, the error check returns
// them all, and only then are the fallback and the initializers reached. Initializers may
// therefore call `expect` on a field that has no default.
std::string named_impl(const std::string& ident, const NamedBody& b) {
    return "impl ::quorbet::FromMeta for " + ident + " { " + kFromList + " " + b.declarations + " " +
           kDeclareErrors + " " + field_loop(b.arms, b.unknown) + " " + b.checks + " " +
           kCheckErrors + " " + b.fallback + " ::quorbet::export::Ok ( Self { " + b.initializers + " } ) " +
           b.post + " } }";
}

// Spelled out in full, without the shared helpers, so one case pins the literal output. Each field
// has a pair: whether it was seen, and its value. `require` looks at the flag rather than the
// value, so an `a` that was present but failed to convert gives its conversion error and not a
// missing-field error as well. `b` has a default, hence no `require` and a `match` that falls back
// to `Default::default`.
TEST(FromMetaGolden, WholeImplOfTwoFieldsOneDefaulted) {
    const std::string expected =
        "impl ::quorbet::FromMeta for Opts {"
        " fn from_list ( __items : & [ ::quorbet::syntax::NestedNode ] ) -> ::quorbet::Result < Self > {"
        " let mut __field_a : ( ::quorbet::export::bool , ::quorbet::export::Option < bool > ) = ( false , ::quorbet::export::None ) ;"
        " let mut __field_b : ( ::quorbet::export::bool , ::quorbet::export::Option < Option < String > > ) = ( false , ::quorbet::export::None ) ;"
        " let mut __errors = ::quorbet::export::Vec::new ( ) ;"
        " for __item in __items { if let ::quorbet::syntax::NestedNode::Meta ( ref __inner ) = * __item {"
        " let __name = ::quorbet::util::PathName::of ( __inner . path ( ) ) ; match __name . as_str ( ) {"
        " \"a\" => { if ::quorbet::util::first_read ( & mut __field_a . 0 , \"a\" , & __inner , & mut __errors ) {"
        " match ::quorbet::FromMeta::from_meta ( __inner ) { ::quorbet::export::Ok ( __val ) => __field_a . 1 ="
        " ::quorbet::export::Some ( __val ) , ::quorbet::export::Err ( __e ) => __errors . push ("
        " ::quorbet::util::field_error ( __e , & __inner , \"a\" ) ) , } } }"
        " \"b\" => { if ::quorbet::util::first_read ( & mut __field_b . 0 , \"b\" , & __inner , & mut __errors ) {"
        " match ::quorbet::FromMeta::from_meta ( __inner ) { ::quorbet::export::Ok ( __val ) => __field_b . 1 ="
        " ::quorbet::export::Some ( __val ) , ::quorbet::export::Err ( __e ) => __errors . push ("
        " ::quorbet::util::field_error ( __e , & __inner , \"b\" ) ) , } } }"
        " __other => { __errors . push ( ::quorbet::Error::unknown_field_with_alts ( __other , & [ \"a\" , \"b\" ]"
        " ) . with_span ( __inner ) ) ; }"
        " } } else { __errors . push ( ::quorbet::util::unexpected_item ( __item ) ) ; } }"
        " ::quorbet::util::require ( __field_a . 0 , \"a\" , & mut __errors ) ;"
        " if ! __errors . is_empty ( ) { return ::quorbet::export::Err ( ::quorbet::Error::multiple ( __errors ) ) ; }"
        " ::quorbet::export::Ok ( Self { a : __field_a . 1 . expect ( \"Uninitialized fields without defaults were already"
        " checked\" ) , b : match __field_b . 1 { ::quorbet::export::Some ( __val ) => __val , ::quorbet::export::None =>"
        " ::quorbet::export::Default::default ( ) , } } )"
        " } }"
        " impl ::quorbet::util::Flatten for Opts {"
        " fn has_key ( __name : & str ) -> ::quorbet::export::bool { __name == \"a\" || __name == \"b\" }"
        " fn keys ( __into : & mut ::quorbet::export::Vec < & 'static str > ) {"
        " __into . extend_from_slice ( & [ \"a\" , \"b\" ] ) ; } }";
    expect_tokens(
        expand_checked(DeriveKind::FromMeta, "struct Opts { a: bool, #[quorbet(default)] b: Option<String> }"),
        expected);
}

// Every row gives a source and the seven parts expected from it. For a field read once, a default
// removes the missing check and turns the initializer into a `match`. With an item default the
// value is built once in `__default` and fields take theirs from it, `a` as `__default . a`, while
// a field with its own path calls that instead, `b` as `make ( )`.
TEST(FromMetaGolden, NamedStructOptions) {
    const struct {
        const char* what;
        const char* src;
        // A `multiple` field collects straight into its `Vec`, with no seen flag and no missing
        // check; its default is used only if the collection stays empty. A skipped field has
        // neither arm nor check, yet its name stays among the alternatives of the unknown-field
        // error.
        NamedBody body;
    } cases[] = {
        {"item default: inherited by a, b keeps its own",
         "#[quorbet(default)] struct S { a: u8, #[quorbet(default = \"make\")] b: u8 }",
         {declaration("a", "u8") + " " + declaration("b", "u8"), arm("a", "a") + " " + arm("b", "b"),
          unknown_with_alts("\"a\" , \"b\""), "", "let __default : Self = " + kTraitDefault + " ;",
          init_with_default("a", "__default . a") + " , " + init_with_default("b", "make ( )"), ""}},
        {"item default path", "#[quorbet(default = \"make\")] struct S { a: u8 }",
         {declaration("a", "u8"), arm("a", "a"), unknown_with_alts("\"a\""), "",
          "let __default : Self = make ( ) ;", init_with_default("a", "__default . a"), ""}},
        {"item map", "#[quorbet(map = \"f\")] struct S { a: u8 }",
         {declaration("a", "u8"), arm("a", "a"), unknown_with_alts("\"a\""), check_missing("a", "a"), "",
          init_required("a"), ". map ( f )"}},
        {"item and_then", "#[quorbet(and_then = \"g\")] struct S { a: u8 }",
         {declaration("a", "u8"), arm("a", "a"), unknown_with_alts("\"a\""), check_missing("a", "a"), "",
          init_required("a"), ". and_then ( g )"}},
        {"rename and rename_all",
         "#[quorbet(rename_all = \"kebab-case\")] struct S { foo_bar: u8, #[quorbet(rename = \"n\")] a: u8 }",
         {declaration("foo_bar", "u8") + " " + declaration("a", "u8"),
          arm("foo-bar", "foo_bar") + " " + arm("n", "a"), unknown_with_alts("\"foo-bar\" , \"n\""),
          check_missing("foo-bar", "foo_bar") + " " + check_missing("n", "a"), "",
          init_required("foo_bar") + " , " + init_required("a"), ""}},
        {"skip", "struct S { #[quorbet(skip)] a: u8, b: u8 }",
         {declaration("a", "u8", false) + " " + declaration("b", "u8"), arm("b", "b"),
          unknown_with_alts("\"a\" , \"b\""), check_missing("b", "b"), "",
          init_with_default("a", kTraitDefault) + " , " + init_required("b"), ""}},
        {"multiple, with and without default",
         "struct S { #[quorbet(multiple)] names: Vec<String>, #[quorbet(multiple, default = \"make\")] more: Vec<u8> }",
         {"let mut __field_names : Vec < String > = " + kTraitDefault + " ; let mut __field_more : Vec < u8 > = " + kTraitDefault +
              " ;",
          "\"names\" => { " + read_each("__field_names", kFromMeta, "names", "& __inner") + " } \"more\" => { " +
              read_each("__field_more", kFromMeta, "more", "& __inner") + " }",
          unknown_with_alts("\"names\" , \"more\""), "", "",
          "names : __field_names , more : if ! __field_more . is_empty ( ) { __field_more } else { make ( ) }", ""}},
        {"with, alone and before map",
         "struct S { #[quorbet(with = \"parse_x\")] a: u8, #[quorbet(with = \"m::p\", map = \"f\")] b: u8 }",
         {declaration("a", "u8") + " " + declaration("b", "u8"),
          arm("a", "a", "parse_x ( __inner )") + " " + arm("b", "b", "m :: p ( __inner ) . map ( f )"),
          unknown_with_alts("\"a\" , \"b\""), check_missing("a", "a") + " " + check_missing("b", "b"), "",
          init_required("a") + " , " + init_required("b"), ""}},
        {"field and_then and map",
         "struct S { #[quorbet(and_then = \"g\")] a: u8, #[quorbet(map = \"f\")] b: u8 }",
         {declaration("a", "u8") + " " + declaration("b", "u8"),
          arm("a", "a", kFromMeta + " . and_then ( g )") + " " + arm("b", "b", kFromMeta + " . map ( f )"),
          unknown_with_alts("\"a\" , \"b\""), check_missing("a", "a") + " " + check_missing("b", "b"), "",
          init_required("a") + " , " + init_required("b"), ""}},
        {"allow_unknown_fields", "#[quorbet(allow_unknown_fields)] struct S { a: u8 }",
         {declaration("a", "u8"), arm("a", "a"), "__other => { }", check_missing("a", "a"), "",
          init_required("a"), ""}},
        {"no fields", "struct S {}",
         {"", "", kUnknownNoAlts, "", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const quorbet::Vec<TokenStream> impls = impls_of(expand_checked(DeriveKind::FromMeta, c.src));
        // For a named struct the derive emits the `FromMeta` impl first and `Flatten` second. The
        // count is asserted because indexing follows; only the first impl is compared here.
        ASSERT_EQ(impls.size(), 2u);
        expect_tokens(impls[0], named_impl("S", c.body));
    }
}

// A flattened field gathers the items its type knows and reads them once after the
// loop; its keys join the alternatives; its struct offers its own keys in turn.
const std::string kCommonHasKey = "< Common < T > as ::quorbet::util::Flatten > :: has_key";
// Called with a `Vec` to extend, so a struct can append the keys of its flattened fields to its
// own.
const std::string kCommonKeys = "< Common < T > as ::quorbet::util::Flatten > :: keys";
// Holds cloned items rather than the flag and value pair of an ordinary field, because the
// flattened type reads them together in one `from_list` call.
const std::string kGatherCommon = "let mut __field_common : ::quorbet::export::Vec < ::quorbet::syntax::NestedNode > ="
                                  " ::quorbet::export::Vec::new ( ) ;";
// Emitted after the loop and run even when no item was gathered, so the inner type sees an empty
// list and settles its own defaults and missing fields. Its errors are spread into `__errors` to
// be returned with the outer struct's. The `let` shadows the `Vec` with an `Option` that is empty
// after a failure.
const std::string kReadCommon =
    "let __field_common = match < Common < T > as ::quorbet::FromMeta > :: from_list ( & __field_common ) {"
    " ::quorbet::export::Ok ( __val ) => ::quorbet::export::Some ( __val ) ,"
    " ::quorbet::export::Err ( __err ) => { __errors . extend ( __err ) ; ::quorbet::export::None } } ;";
// Reached only past the error check. A failed read has put its errors into `__errors` by then, so
// the `expect` meets a value.
const std::string kInitCommon =
    "common : __field_common . expect ( \"Uninitialized fields without defaults were already checked\" )";

// Checks where a name goes when no arm of the outer struct matches it. `has_key` of the flattened
// type decides: a known name is gathered, another becomes an error whose alternatives combine both
// key sets. For `Outer`, `name` goes to its own arm and the rest is offered to `Common<T>`.
TEST(FromMetaGolden, FlattenedField) {
    // The item is cloned since the loop only borrows it from `__items`. Without an `else` an
    // unclaimed name is dropped silently, which is the form wanted when unknown fields are
    // allowed.
    const std::string route = "if " + kCommonHasKey + " ( __other ) { __field_common . push ( __item . clone ( ) ) ; }";
    const std::string expected =
        "impl < T : ::quorbet::FromMeta > ::quorbet::FromMeta for Outer < T > { " + kFromList + " " +
        declaration("name", "String") + " " + kGatherCommon + " " + kDeclareErrors + " " +
        field_loop(arm("name", "name"),
                   "__other => { " + route + " else { let mut __keys = [ \"name\" ] . to_vec ( ) ; " + kCommonKeys +
                       " ( & mut __keys ) ; __errors . push ( ::quorbet::Error::unknown_field_with_alts ( __other ,"
                       " & __keys ) . with_span ( __inner ) ) ; } }") +
        " " + check_missing("name", "name") + " " + kReadCommon + " " + kCheckErrors +
        " ::quorbet::export::Ok ( Self { " + init_required("name") + " , " + kInitCommon + " } ) } }"
        " impl < T : ::quorbet::FromMeta > ::quorbet::util::Flatten for Outer < T > {"
        " fn has_key ( __name : & str ) -> ::quorbet::export::bool { __name == \"name\" || " + kCommonHasKey +
        " ( __name ) }"
        " fn keys ( __into : & mut ::quorbet::export::Vec < & 'static str > ) {"
        " __into . extend_from_slice ( & [ \"name\" ] ) ; " + kCommonKeys + " ( __into ) ; } }";
    // The item's default is not inherited by the flattened field, whose struct has
    // its own; a skipped field is not offered.
    expect_tokens(expand_checked(DeriveKind::FromMeta,
                                 "struct Outer<T> { name: String, #[quorbet(flatten)] common: Common<T> }"),
                  expected);

    // Variations that show in the fallback arm and the `Flatten` body, so these two are compared
    // and the rest of the impl is not.
    const struct {
        const char* what;
        const char* src;
        std::string fallback;
        // Body alone; the header is added from the actual output.
        std::string flatten_impl;
    } cases[] = {
        {"no keys of its own: the alternatives start empty",
         "struct Outer<T> { #[quorbet(flatten)] common: Common<T> }",
         "__other => { " + route + " else { let mut __keys = ::quorbet::export::Vec::new ( ) ; " + kCommonKeys +
             " ( & mut __keys ) ; __errors . push ( ::quorbet::Error::unknown_field_with_alts ( __other , & __keys )"
             " . with_span ( __inner ) ) ; } }",
         "fn has_key ( __name : & str ) -> ::quorbet::export::bool { " + kCommonHasKey + " ( __name ) }"
         " fn keys ( __into : & mut ::quorbet::export::Vec < & 'static str > ) { " + kCommonKeys + " ( __into ) ; }"},
        {"unknown fields allowed: the route alone, no else",
         "#[quorbet(allow_unknown_fields)] struct Outer<T> { #[quorbet(flatten)] common: Common<T> }",
         "__other => { " + route + " }",
         "fn has_key ( __name : & str ) -> ::quorbet::export::bool { " + kCommonHasKey + " ( __name ) }"
         " fn keys ( __into : & mut ::quorbet::export::Vec < & 'static str > ) { " + kCommonKeys + " ( __into ) ; }"},
        {"a skipped flattened field is an ordinary skipped one; nothing to offer",
         "struct Outer<T> { #[quorbet(skip, flatten)] common: Common<T> }",
         "__other => { __errors . push ( ::quorbet::Error::unknown_field_with_alts ( __other , & [ \"common\" ] )"
         " . with_span ( __inner ) ) ; }",
         "fn has_key ( _ : & str ) -> ::quorbet::export::bool { false }"
         " fn keys ( __into : & mut ::quorbet::export::Vec < & 'static str > ) {"
         " __into . extend_from_slice ( & [ \"common\" ] ) ; }"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const quorbet::Vec<TokenStream> impls = impls_of(expand_checked(DeriveKind::FromMeta, c.src));
        ASSERT_EQ(impls.size(), 2u);
        const std::string loop = to_std(impls[0].to_string());
        // Lexed and printed again so that its spacing matches the printed output; the search would
        // otherwise depend on how the strings above are spaced.
        const std::string fallback = to_std(lex_expected(c.fallback).to_string());
        EXPECT_NE(loop.find(fallback), std::string::npos) << loop;
        // Takes the header from the output itself, so this comparison says nothing about the
        // header and checks only the two functions.
        expect_tokens(impls[1], to_std(header_of(impls[1]).to_string()) + " { " + c.flatten_impl + " }");
    }
}

TEST(FromMetaGolden, FlattenImplOfAStructWithoutFields) {
    // With no keys both functions ignore their argument, so the parameters are emitted as `_`.
    // Index 1 is the `Flatten` impl, which follows `FromMeta`.
    expect_tokens(impls_of(expand_checked(DeriveKind::FromMeta, "struct S {}"))[1],
                  "impl ::quorbet::util::Flatten for S { fn has_key ( _ : & str ) -> ::quorbet::export::bool { false }"
                  " fn keys ( _ : & mut ::quorbet::export::Vec < & 'static str > ) { } }");
}

// Options on these shapes are accepted and leave no trace in the output. The whole expansion is
// compared, which also shows that no `Flatten` impl is emitted for them, unlike for a named
// struct.
TEST(FromMetaGolden, UnitAndNewtypeStructsIgnoreOptions) {
    const std::string unit =
        "impl ::quorbet::FromMeta for Marker { fn from_word ( ) -> ::quorbet::Result < Self > {"
        " ::quorbet::export::Ok ( Marker ) } }";
    // The wrapped type does the conversion and the constructor is mapped over its result; an error
    // gets the span of the item being read.
    const std::string newtype =
        "impl ::quorbet::FromMeta for Label {"
        " fn from_meta ( __item : & ::quorbet::syntax::MetaNode ) -> ::quorbet::Result < Self > {"
        " ::quorbet::FromMeta::from_meta ( __item ) . map_err ( | __e | __e . with_span ( & __item ) ) . map ( Label ) } }";
    const struct {
        const char* src;
        // Refers to `unit` or `newtype` above, which outlive the table.
        const std::string& expected;
    } cases[] = {
        {"struct Marker;", unit},
        {"#[quorbet(default, map = \"f\")] struct Marker;", unit},
        {"struct Label(String);", newtype},
        {"#[quorbet(default = \"d\", and_then = \"f\")] struct Label("
         "#[quorbet(with = \"p\", map = \"g\", default, multiple)] String);",
         newtype},
        {"#[quorbet(default)] struct Label(#[quorbet(skip)] String);", newtype},
    };
    for (const auto& c : cases) expect_tokens(expand_checked(DeriveKind::FromMeta, c.src), c.expected);
}

// The list-form and string-form functions of an enum around its arms; `names` are
// the alternatives of both fallbacks, `reads_words` adds the bare-word conversion.
std::string enum_impl(const std::string& ident, const std::string& data_arms, const std::string& names,
                      const std::string& unit_arms, bool reads_words) {
    // With no variants to suggest, the fallback uses the error constructor that takes no
    // alternatives, rather than one with an empty list.
    const std::string unknown_key =
        names.empty() ? "unknown_field ( __other )" : "unknown_field_with_alts ( __other , & [ " + names + " ] )";
    const std::string unknown_value =
        names.empty() ? "unknown_value ( __other )" : "unknown_value_with_alts ( __other , & [ " + names + " ] )";
    // Bare-word reading makes sense only if some variant can be built from a word, so callers pass
    // true just when a unit variant is left unskipped.
    const std::string from_expr =
        reads_words ? " fn from_expr ( __expr : & ::quorbet::syntax::ExprNode ) -> ::quorbet::Result < Self > {"
                      " ::quorbet::util::from_word_expr ( __expr ) }"
                    : "";
    // The list form wants exactly one item naming the variant: none gives `too_few_items`, two or
    // more `too_many_items`, and a lone literal is refused as unsupported. Both arm strings are
    // followed directly by the `__other` arm, so each arm passed in must end with a comma or a
    // closing brace.
    return "impl ::quorbet::FromMeta for " + ident +
           " { fn from_list ( __outer : & [ ::quorbet::syntax::NestedNode ] ) -> ::quorbet::Result < Self > {"
           " match __outer . len ( ) {"
           " 0 => ::quorbet::export::Err ( ::quorbet::Error::too_few_items ( 1 ) ) ,"
           " 1 => { if let ::quorbet::syntax::NestedNode::Meta ( ref __nested ) = __outer [ 0 ] {"
           " match ::quorbet::util::PathName::of ( __nested . path ( ) ) . as_str ( ) { " +
           data_arms + " __other => ::quorbet::export::Err ( ::quorbet::Error::" + unknown_key +
           " . with_span ( __nested ) ) }"
           " } else { ::quorbet::export::Err ( ::quorbet::Error::unsupported_format ( \"literal\" ) ) } }"
           " _ => ::quorbet::export::Err ( ::quorbet::Error::too_many_items ( 1 ) ) , } }"
           " fn from_string ( __lit : & str ) -> ::quorbet::Result < Self > { match __lit { " +
           unit_arms + " __other => ::quorbet::export::Err ( ::quorbet::Error::" + unknown_value + " ) } }" +
           from_expr + " }";
}

// Expected arm for a struct-like variant: the named-struct reading loop moved inside a match arm.
// It reads the nested items of a list and refuses any other form as `non-list`. Unlike in
// `named_impl`, the error list is declared before the fields, and the collected errors are placed
// `at` the variant's name before they are returned. `name` is the key that is matched, `path` the
// constructor.
std::string struct_variant_arm(const std::string& name, const std::string& path, const std::string& fields,
                               const std::string& unknown, const std::string& checks, const std::string& inits) {
    return "\"" + name + "\" => { if let ::quorbet::syntax::MetaNode::List ( ref __data ) = * __nested {"
           " let __items = & __data . nested ; " + kDeclareErrors + " " + fields + " " + kLoopHead + " " + unknown +
           " " + kLoopTail + " " + checks + " if ! __errors . is_empty ( ) { return ::quorbet::export::Err ("
           " ::quorbet::Error::multiple ( __errors ) . at ( \"" + name + "\" ) ) ; }"
           " ::quorbet::export::Ok ( " + path + " { " + inits + " } )"
           " } else { ::quorbet::export::Err ( ::quorbet::Error::unsupported_format ( \"non-list\" ) ) } }";
}

// A missing field of a struct-like variant is at the variant's item.
const std::string kAtVariant = " . with_span ( __nested )";
// Answer to a unit variant named in the list form; the string form is where it is built.
const std::string kUnsupportedList = "::quorbet::export::Err ( ::quorbet::Error::unsupported_format ( \"list\" ) ) ,";
// The reverse case: a variant with data named by a string alone, which carries nothing to fill it
// with.
const std::string kUnsupportedLiteral =
    "::quorbet::export::Err ( ::quorbet::Error::unsupported_format ( \"literal\" ) ) ,";

// One enum with a variant of each kind. `Fast` is built only in the string form, `Tuned` and
// `Label` only in the list form, so every kept variant appears in both matches, with an error in
// the one that does not suit it. `Pair` has two fields, which would abandon the derive if it were
// not skipped; only its name remains, in the alternatives.
TEST(FromMetaGolden, EnumWithEveryVariantKind) {
    const std::string tuned = struct_variant_arm(
        "tuned", "Mode :: Tuned", declaration("level", "String"),
        arm("level", "level") + " " + unknown_with_alts("\"level\""), check_missing("level", "level", kAtVariant),
        init_required("level"));
    const std::string expected = enum_impl(
        "Mode",
        "\"fast\" => " + kUnsupportedList + " " + tuned +
            " \"label\" => { ::quorbet::export::Ok ( Mode :: Label ( ::quorbet::FromMeta::from_meta ( __nested )"
            " . map_err ( | __e | __e . at ( \"label\" ) ) ? ) ) }",
        "\"fast\" , \"tuned\" , \"label\" , \"pair\"",
        "\"fast\" => ::quorbet::export::Ok ( Mode :: Fast ) , \"tuned\" => " + kUnsupportedLiteral +
            " \"label\" => " + kUnsupportedLiteral,
        true);
    expect_tokens(
        expand_checked(DeriveKind::FromMeta,
                       "enum Mode { Fast, Tuned { level: String }, Label(String), #[quorbet(skip)] Pair(bool, bool) }"),
        expected);
}

// `rename` wins over `rename_all`, so `FastMode` is read as `f`. Only keywords change: the local
// and the initializer keep `the_level` while the arm and the missing check report `THE_LEVEL`.
TEST(FromMetaGolden, EnumRenamesAndUnknownFieldsReachTheArms) {
    // rename_all converts variant names and, as field names, the fields inside them;
    // allow_unknown_fields empties the fallback of the variant's field loop.
    const std::string slow = struct_variant_arm(
        "SLOW_MODE", "E :: SlowMode", declaration("the_level", "u8"),
        arm("THE_LEVEL", "the_level") + " __other => { }", check_missing("THE_LEVEL", "the_level", kAtVariant),
        init_required("the_level"));
    // The alternatives are still listed for an unknown variant name: `allow_unknown_fields`
    // reaches the fields inside a variant, not the choice of variant.
    const std::string expected =
        enum_impl("E", "\"f\" => " + kUnsupportedList + " " + slow,
                  "\"f\" , \"SLOW_MODE\"",
                  "\"f\" => ::quorbet::export::Ok ( E :: FastMode ) , \"SLOW_MODE\" => " + kUnsupportedLiteral,
                  true);
    expect_tokens(expand_checked(DeriveKind::FromMeta,
                                 "#[quorbet(allow_unknown_fields, rename_all = \"SCREAMING_SNAKE_CASE\")]"
                                 " enum E { #[quorbet(rename = \"f\")] FastMode, SlowMode { the_level: u8 } }"),
                  expected);
}

TEST(FromMetaGolden, EnumItemDefaultAndMapChangeNothing) {
    // The fields of a struct-like variant inherit no item default: the enum has no
    // value to take it from, so `level` stays required.
    const std::string t = struct_variant_arm(
        "t", "E :: T", declaration("level", "String"),
        arm("level", "level") + " " + unknown_with_alts("\"level\""), check_missing("level", "level", kAtVariant),
        init_required("level"));
    // The expected text has neither a `__default` statement nor a chained `. map ( f )`, though
    // the source asks for both.
    expect_tokens(
        expand_checked(DeriveKind::FromMeta, "#[quorbet(default, map = \"f\")] enum E { T { level: String }, U }"),
        enum_impl("E", t + " \"u\" => " + kUnsupportedList, "\"t\" , \"u\"",
                  "\"t\" => " + kUnsupportedLiteral + " \"u\" => ::quorbet::export::Ok ( E :: U ) ,", true));
}

TEST(FromMetaGolden, EnumReadsWordsOnlyWithAUnitVariantAndListsEveryName) {
    // The skipped unit variant gives no arm and no word form; its name stays among the
    // alternatives, as a skipped field's keyword does (the runtime never suggests an
    // unknown name back to itself).
    const std::string b =
        "\"b\" => { ::quorbet::export::Ok ( E :: B ( ::quorbet::FromMeta::from_meta ( __nested )"
        " . map_err ( | __e | __e . at ( \"b\" ) ) ? ) ) }";
    // `B` is the only variant kept and it needs data, so `from_expr` is left out.
    expect_tokens(expand_checked(DeriveKind::FromMeta, "enum E { #[quorbet(skip)] A, B(u8) }"),
                  enum_impl("E", b, "\"a\" , \"b\"", "\"b\" => " + kUnsupportedLiteral, false));
}

// Nothing can match, yet both functions are still emitted, with their `__other` arms and the
// item-count checks.
TEST(FromMetaGolden, EmptyEnum) {
    expect_tokens(expand_checked(DeriveKind::FromMeta, "enum Empty {}"),
                  enum_impl("Empty", "", "", "", false));
}

// A type parameter gets the `::quorbet::FromMeta` bound only when the type of a field that is read
// mentions it: with `A(T)` read and `B(U)` skipped, `T` gets it and `U` does not. Existing bounds
// are kept in front of it. Parameter defaults are dropped, since Rust allows none in an impl
// header, and a const parameter is passed on by its name alone.
TEST(FromMetaGolden, ImplHeaderAndBounds) {
    const struct {
        const char* src;
        const char* header;
    } cases[] = {
        {"struct Opts { a: bool }", "impl ::quorbet::FromMeta for Opts"},
        {"struct Opts<T> { a: T }", "impl < T : ::quorbet::FromMeta > ::quorbet::FromMeta for Opts < T >"},
        {"struct Opts<T: Clone> { a: Vec<T> }",
         "impl < T : Clone + ::quorbet::FromMeta > ::quorbet::FromMeta for Opts < T >"},
        {"struct Opts<'a, T: 'a> { a: &'a T }",
         "impl < 'a , T : 'a + ::quorbet::FromMeta > ::quorbet::FromMeta for Opts < 'a , T >"},
        {"struct Opts<T> { #[quorbet(skip)] a: PhantomData<T> }", "impl < T > ::quorbet::FromMeta for Opts < T >"},
        {"enum E<T, U> { A(T), #[quorbet(skip)] B(U), C { x: u8 } }",
         "impl < T : ::quorbet::FromMeta , U > ::quorbet::FromMeta for E < T , U >"},
        {"enum E<T, U> { A { x: Option<U> }, B(u8) }",
         "impl < T , U : ::quorbet::FromMeta > ::quorbet::FromMeta for E < T , U >"},
        {"struct Opts<'a, T, const N: usize> { a: &'a T }",
         "impl < 'a , T : ::quorbet::FromMeta , const N : usize > ::quorbet::FromMeta for Opts < 'a , T , N >"},
        {"struct Opts<T = String> { a: T }", "impl < T : ::quorbet::FromMeta > ::quorbet::FromMeta for Opts < T >"},
        {"struct Opts<T> where T: Default { a: T }",
         "impl < T : ::quorbet::FromMeta > ::quorbet::FromMeta for Opts < T > where T : Default"},
        {"struct W<T>(T) where T: Default, ;",
         "impl < T : ::quorbet::FromMeta > ::quorbet::FromMeta for W < T > where T : Default ,"},
        // `bound` replaces the automatic bounds; its predicates follow the input's own.
        {"#[quorbet(bound = \"T: Foo\")] struct Opts<T> where T: Default { a: T }",
         "impl < T > ::quorbet::FromMeta for Opts < T > where T : Default , T : Foo"},
        {"#[quorbet(bound = \"T: Foo\")] struct Opts<T> where T: Default, { a: T }",
         "impl < T > ::quorbet::FromMeta for Opts < T > where T : Default , T : Foo"},
        {"#[quorbet(bound = \"T: Foo, Vec<U>: Bar\")] struct Opts<T: Clone, U> { a: T, b: U }",
         "impl < T : Clone , U > ::quorbet::FromMeta for Opts < T , U > where T : Foo , Vec < U > : Bar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.src);
        // Only the header is compared; the bodies have their own tests.
        expect_tokens(header_of(expand_checked(DeriveKind::FromMeta, c.src)), c.header);
    }
}

TEST(FromMetaGolden, CopiedTokensKeepTheirSpansAndFixedOnesSitAtTheCallSiteOrTheirField) {
    // Each row lists tokens in output order, so `struct S { a: u8 }` starts with `S@2` from the
    // impl header, then `u8@6` from the declaration of the local. The local `__field_a` and the
    // string `"a"` are absent because they sit at the call site.
    const struct {
        const char* src;
        const char* spanned;  // every token not at the call site, as text@span
    } cases[] = {
        // struct1 S2 {3 a4 :5 u8 6: the conversion's call is placed at the field's
        // type (`~`: resolved at the call site), where rustc reports a type without `FromMeta`.
        // A named struct's `Flatten` impl follows, with only its name copied.
        {"struct S { a: u8 }", "S@2 u8@6 :~6 :~6 quorbet~6 :~6 :~6 FromMeta~6 :~6 :~6 from_meta~6 (~6 __inner~6 a@4 S@2"},
        // struct1 S2 {3 #4 [5 quorbet6 (7 skip8 a9 :10 u8 11 ,12 #13 [14 quorbet15 (16 multiple17
        // ,18 default19 b20 :21 Vec22 <23 u8 24: the trait default and the collection's
        // methods are placed at the first token of the field's type too.
        {"struct S { #[quorbet(skip)] a: u8, #[quorbet(multiple, default)] b: Vec<u8> }",
         "S@2 u8@11 Vec@22 <@23 u8@24 >@25 :~22 :~22 quorbet~22 :~22 :~22 export~22 :~22 :~22 Default~22 :~22 "
         ":~22 default~22 (~22 len~22 :~22 :~22 quorbet~22 :~22 :~22 FromMeta~22 :~22 :~22 from_meta~22 (~22 "
         "__inner~22 push~22 a@9 :~11 :~11 quorbet~11 :~11 :~11 export~11 :~11 :~11 Default~11 :~11 :~11 "
         "default~11 (~11 b@20 is_empty~22 :~22 :~22 quorbet~22 :~22 :~22 export~22 :~22 :~22 Default~22 :~22 "
         ":~22 default~22 (~22 S@2"},
        // struct1 S2 <3 T4 >5 {6 #7 [8 quorbet9 (10 map11 =12 "f"13 a14 :15 Vec16 <17 T18 >19:
        // the generics' angle brackets are the input's; the transform's method is the
        // user's `map` keyword, its function parsed from "f".
        {"struct S<T> { #[quorbet(map = \"f\")] a: Vec<T> }",
         "<@3 T@4 >@5 S@2 <@3 T@4 >@5 Vec@16 <@17 T@18 >@19 :~16 :~16 quorbet~16 :~16 :~16 FromMeta~16 :~16 :~16 "
         "from_meta~16 (~16 __inner~16 map@11 f@13 a@14 <@3 T@4 >@5 S@2 <@3 T@4 >@5"},
        // enum1 M2 {3 A4 ,5 B6 (7 u8 8
        {"enum M { A, B(u8) }", "M@2 M@2 B@6 M@2 A@4"},
        // struct1 L2 (3 u8 4
        {"struct L(u8);", "L@2 L@2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.src);
        // `struct L(u8);` yields only `L@2` twice, from the header and the constructor, as a
        // newtype's field type is not copied into the output.
        EXPECT_EQ(spanned_tokens(expand_checked(DeriveKind::FromMeta, c.src)), c.spanned);
    }
}

// Shapes for which the derive gives up by throwing `Abandon` instead of emitting a compile error.
// A tuple struct needs exactly one field, so `Nothing()` fails as well as `Pair`, and skipping one
// of two fields does not bring the count down. In an enum the limit concerns variants that are not
// skipped.
TEST(FromMetaGolden, AbandonedShapes) {
    const struct {
        const char* src;
        const char* message;
    } cases[] = {
        {"struct Pair(bool, bool);", "Multi-field tuples are not supported"},
        {"struct Nothing();", "Multi-field tuples are not supported"},
        {"#[quorbet(default)] struct Pair(bool, #[quorbet(skip)] bool);", "Multi-field tuples are not supported"},
        {"enum Mode { Fast, Tuned { level: String }, Label(String), Pair(bool, bool) }",
         "Match arms aren't supported for tuple variants yet"},
        {"enum Mode { Fast, Nothing() }", "Match arms aren't supported for tuple variants yet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.src);
        // Calls `expand` directly and casts the result to void, because only the exception counts.
        EXPECT_ABANDON((void)expand(DeriveKind::FromMeta, lex_input(c.src)), c.message);
    }
}

// `Pair` is a shape the derive abandons, so a compile error here shows that the options were read
// and reported first. In the other order `Abandon` would escape from `expand` and the user would
// not learn of the unknown option.
TEST(FromMetaGolden, OptionErrorsComeBeforeTheShapeCheck) {
    const TokenStream out = expand(DeriveKind::FromMeta, lex_input("#[quorbet(nonsense)] struct Pair(bool, bool);"));
    const quorbet::Vec<test::EmittedError> errors = test::read_compile_errors(out);
    ASSERT_EQ(errors.size(), 1u) << out.to_string();
    // `read_compile_errors` returns the literal's value, so the message has no surrounding quotes.
    EXPECT_EQ(errors[0].message, "Unknown field: `nonsense`");
}

TEST(FromMetaGolden, AliasesReadAsTheKey) {
    // The arm matches the key and its aliases; the duplicate names what was written;
    // the alternatives and the location offer the key only.
    const std::string table_arm =
        "\"table\" | \"tbl\" | \"t\" => { " +
        read_once("__field_table", kFromMeta, "__name . as_str ( )", "& __inner", "\"table\"") + " }";
    const std::string src = "struct S { #[quorbet(alias = \"tbl\", alias = \"t\")] table: u8, b: u8 }";
    const quorbet::Vec<TokenStream> impls = impls_of(expand_checked(DeriveKind::FromMeta, src));
    ASSERT_EQ(impls.size(), 2u);
    // A single local and a single seen flag serve all three spellings, so `table` followed by
    // `tbl` counts as a duplicate, and one missing check under the key suffices.
    expect_tokens(impls[0], named_impl("S", {declaration("table", "u8") + " " + declaration("b", "u8"),
                                             table_arm + " " + arm("b", "b"), unknown_with_alts("\"table\" , \"b\""),
                                             check_missing("table", "table") + " " + check_missing("b", "b"), "",
                                             init_required("table") + " , " + init_required("b"), ""}));
    // `has_key` must accept the aliases too: an outer struct that flattens `S` routes an item by
    // this answer, and `tbl` would otherwise be reported as unknown there. `keys` feeds the
    // suggestions and lists the keywords only.
    expect_tokens(impls[1],
                  "impl ::quorbet::util::Flatten for S { fn has_key ( __name : & str ) -> ::quorbet::export::bool {"
                  " __name == \"table\" || __name == \"tbl\" || __name == \"t\" || __name == \"b\" }"
                  " fn keys ( __into : & mut ::quorbet::export::Vec < & 'static str > ) {"
                  " __into . extend_from_slice ( & [ \"table\" , \"b\" ] ) ; } }");
    // A variant's aliases in both of its arms; the suggestions keep its name only.
    expect_tokens(expand_checked(DeriveKind::FromMeta, "enum E { #[quorbet(alias = \"f\")] Fast }"),
                  enum_impl("E", "\"fast\" | \"f\" => " + kUnsupportedList, "\"fast\"",
                            "\"fast\" | \"f\" => ::quorbet::export::Ok ( E :: Fast ) ,", true));
}

TEST(FromMetaGolden, RawIdentifiersReadWithoutTheirPrefix) {
    // A raw field's keyword is its name under the rule, and `r#` with it is read as a
    // hidden alias: matched and a key of `has_key`, but neither suggested nor listed.
    const auto raw_arm = [](const std::string& key, const std::string& ident) {
        const std::string lit = "\"" + key + "\"";
        return lit + " | \"r#" + key + "\" => { " +
               read_once(local(ident), kFromMeta, "__name . as_str ( )", "& __inner", lit) + " }";
    };
    // The prefix goes before the case rule is applied: `r#type_name` becomes `type_name`, then
    // `TYPE_NAME`, and the hidden alias is `r#` put before that result, `r#TYPE_NAME`.
    const std::string src = "#[quorbet(rename_all = \"SCREAMING_SNAKE_CASE\")] struct S { r#type_name: u8 }";
    const quorbet::Vec<TokenStream> impls = impls_of(expand_checked(DeriveKind::FromMeta, src));
    ASSERT_EQ(impls.size(), 2u);
    // The generated code still names the field by its raw identifier, so the declaration and the
    // initializer are given `r#type_name`; only the strings lose the prefix.
    expect_tokens(impls[0], named_impl("S", {declaration("r#type_name", "u8"), raw_arm("TYPE_NAME", "r#type_name"),
                                             unknown_with_alts("\"TYPE_NAME\""),
                                             check_missing("TYPE_NAME", "r#type_name"), "",
                                             init_required("r#type_name"), ""}));
    // The hidden alias counts in `has_key` so that a struct flattening `S` accepts it as well.
    expect_tokens(impls[1],
                  "impl ::quorbet::util::Flatten for S { fn has_key ( __name : & str ) -> ::quorbet::export::bool {"
                  " __name == \"TYPE_NAME\" || __name == \"r#TYPE_NAME\" }"
                  " fn keys ( __into : & mut ::quorbet::export::Vec < & 'static str > ) {"
                  " __into . extend_from_slice ( & [ \"TYPE_NAME\" ] ) ; } }");

    // A renamed raw field has its `rename` alone; so has a raw field whose `r#`
    // spelling a sibling's rename or alias already reads.
    const std::string taken =
        "struct S { #[quorbet(rename = \"type\")] r#type: u8, r#loop: u8, #[quorbet(rename = \"r#loop\")] b: u8 }";
    const quorbet::Vec<TokenStream> plain = impls_of(expand_checked(DeriveKind::FromMeta, taken));
    ASSERT_EQ(plain.size(), 2u);
    // `r#loop` gets no `"r#loop"` alternative because `b` is renamed to exactly that; two arms
    // with one string would leave the later one unreachable and `b` could never be read. `r#type`
    // is matched as `type` alone because of its explicit `rename`.
    expect_tokens(plain[0],
                  named_impl("S", {declaration("r#type", "u8") + " " + declaration("r#loop", "u8") + " " +
                                       declaration("b", "u8"),
                                   arm("type", "r#type") + " " + arm("loop", "r#loop") + " " + arm("r#loop", "b"),
                                   unknown_with_alts("\"type\" , \"loop\" , \"r#loop\""),
                                   check_missing("type", "r#type") + " " + check_missing("loop", "r#loop") + " " +
                                       check_missing("r#loop", "b"),
                                   "",
                                   init_required("r#type") + " , " + init_required("r#loop") + " , " +
                                       init_required("b"),
                                   ""}));

    // A raw variant: snake_case by default, kebab-case after the `r#` is gone.
    expect_tokens(expand_checked(DeriveKind::FromMeta, "enum E { r#Type }"),
                  enum_impl("E", "\"type\" | \"r#type\" => " + kUnsupportedList, "\"type\"",
                            "\"type\" | \"r#type\" => ::quorbet::export::Ok ( E :: r#Type ) ,", true));
    // `r#TypeName` loses its prefix, turns into `type-name`, and gains the alias `r#type-name`;
    // the constructor path keeps `E :: r#TypeName`.
    expect_tokens(expand_checked(DeriveKind::FromMeta, "#[quorbet(rename_all = \"kebab-case\")] enum E { r#TypeName }"),
                  enum_impl("E", "\"type-name\" | \"r#type-name\" => " + kUnsupportedList, "\"type-name\"",
                            "\"type-name\" | \"r#type-name\" => ::quorbet::export::Ok ( E :: r#TypeName ) ,",
                            true));
}

}  // namespace
}  // namespace quorbet::golden
