// Golden tests of the node-reading derives' generated code: each derive's function,
// the attribute walk in every combination, and the shape-check functions.
#include <gtest/gtest.h>

#include <string>

#include "golden_test_support.hpp"

namespace quorbet::golden {
namespace {

// The pieces of a whole-node function body, in the order they are emitted.
struct Body {
    // The declarations and the loop form one piece because the loop assigns the locals declared
    // just before it. Where nothing has to be walked, the declarations stand alone, as in the raw
    // identifier case of StructBodies.
    std::string walk;      // the declarations and the attribute walk
    // Empty when the item has a default, since a field that was not read then takes its value from
    // `__default` and cannot be missing.
    std::string require;   // the missing-field checks
    // Sits before the common error return, so a wrong shape or an unreadable magic field is
    // reported together with the errors of the attribute walk.
    std::string validate;  // the shape check and the fallible magic fields, errors gathered
    // Declares `__default`, which ordinary fields fall back to as `__default . x`. It comes after
    // the error return, so no default is built for an input that already failed.
    std::string fallback;  // the default declaration
    // Each initialiser carries its own comma because body() puts `inits` right behind this piece
    // with no separator. With no ordinary fields the last comma simply ends the list, which Rust
    // allows.
    std::string magic;     // the magic fields' initialisers, each with its comma
    // A case with several fields joins them with " , " itself and leaves no comma after the last
    // one.
    std::string inits;     // the ordinary fields' initialisers
    // Written with its leading dot, such as `. map ( f )`, since it is chained onto the closing
    // `Ok ( ... )`. It is not reached when errors were returned earlier.
    std::string post;      // the item's `map` or `and_then`
};

// `item` under `#[quorbet(«options»)]`.
std::string declared(const std::string& options, const std::string& item) {
    // The options are pasted in verbatim, so an empty string still gives an attribute,
    // `#[quorbet()]`, and a text such as `supports(unit), supports(named)` puts two options into
    // one attribute.
    return "#[quorbet(" + options + ")] " + item;
}

// Joins the pieces into the text of one generated function. The constructor differs by derive: the
// FromDeriveInput and FromAttributes cases pass the struct's own name, while the FromField,
// FromTypeParam and FromVariant cases pass `Self`. Unused pieces are empty strings and leave
// doubled spaces, so the result is fit for a comparison of tokens, not of raw text.
std::string body(const std::string& constructor, const Body& b) {
    // The error return has to stand between the checks and the constructor. The initialisers call
    // `expect` on values that may have failed to convert, and that cannot panic only because a
    // failure has already pushed an error and left the function here.
    return kDeclareErrors + " " + b.walk + " " + b.require + " " + b.validate + " " + kCheckErrors + " " +
           b.fallback + " ::quorbet::export::Ok ( " + constructor + " { " + b.magic + " " + b.inits + " } ) " +
           b.post;
}

// Wraps a complete function body, either from body() or a newtype's delegation. It writes no
// generics, so receivers with type parameters are covered by the ImplHeaders test, which looks at
// the header alone. The parameter name in the signature must match the one used in the pieces,
// here `__di`.
std::string fdi_impl(const std::string& ident, const std::string& inner) {
    return "impl ::quorbet::FromDeriveInput for " + ident +
           " { fn from_derive_input ( __di : & ::quorbet::syntax::InputNode ) -> ::quorbet::Result < Self > { " +
           inner + " } }";
}

std::string field_impl(const std::string& ident, const std::string& inner) {
    return "impl ::quorbet::FromField for " + ident +
           " { fn from_field ( __field : & ::quorbet::syntax::FieldNode ) -> ::quorbet::Result < Self > { " + inner +
           " } }";
}

std::string type_param_impl(const std::string& ident, const std::string& inner) {
    return "impl ::quorbet::FromTypeParam for " + ident +
           " { fn from_type_param ( __type_param : & ::quorbet::syntax::TypeParamNode ) -> ::quorbet::Result < Self >"
           " { " +
           inner + " } }";
}

std::string variant_impl(const std::string& ident, const std::string& inner) {
    return "impl ::quorbet::FromVariant for " + ident +
           " { fn from_variant ( __variant : & ::quorbet::syntax::VariantNode ) -> ::quorbet::Result < Self > { " +
           inner + " } }";
}

// The parameter is called `__di` here too, but it is the attribute slice itself. The walk
// therefore iterates over `__di` directly and not over `& __di . attrs`, and there is no node to
// take an identifier from.
std::string attributes_impl(const std::string& ident, const std::string& inner) {
    return "impl ::quorbet::FromAttributes for " + ident +
           " { fn from_attributes ( __di : & [ ::quorbet::syntax::AttributeNode ] ) -> ::quorbet::Result < Self > { " +
           inner + " } }";
}

// The expected text is spelled out in full, without body() or the shared pieces, so it also pins
// what those helpers stand for and how they join. A change to the generated code has to be made
// here by hand as well as in the helpers.
TEST(FromDeriveInputGolden, AssembledExample) {
    // In the pair `__field_name`, `. 0` tells that the item was met and `. 1` holds the value, so
    // a `name` that fails to convert gives its conversion error and not a missing-field error on
    // top. `__broken` does the same for a whole attribute: if `#[my(...)]` cannot be parsed,
    // `name` might have been in it, so its absence is not reported.
    const std::string expected =
        "impl ::quorbet::FromDeriveInput for Opts {"
        " fn from_derive_input ( __di : & ::quorbet::syntax::InputNode ) -> ::quorbet::Result < Self > {"
        " let mut __errors = ::quorbet::export::Vec::new ( ) ;"
        " let mut __field_name : ( ::quorbet::export::bool , ::quorbet::export::Option < String > ) = ( false , ::quorbet::export::None ) ;"
        " let mut __first = ::quorbet::export::None ; let mut __broken = false ;"
        " let mut __fwd_attrs : ::quorbet::export::Vec < ::quorbet::syntax::AttributeNode > = ::quorbet::export::Vec::new ( ) ;"
        " for __attr in & __di . attrs {"
        " match ::quorbet::util::PathName::of ( __attr . path ( ) ) . as_str ( ) {"
        " \"my\" => { __first . get_or_insert ( __attr ) ; match ::quorbet::util::parse_attribute_items ( __attr ) {"
        " ::quorbet::export::Ok ( __data ) => { if __data . is_empty ( ) { continue ; }"
        " let __items = & __data ;"
        " for __item in __items { if let ::quorbet::syntax::NestedNode::Meta ( ref __inner ) = * __item {"
        " let __name = ::quorbet::util::PathName::of ( __inner . path ( ) ) ; match __name . as_str ( ) {"
        " \"name\" => { if ::quorbet::util::first_read ( & mut __field_name . 0 , \"name\" , & __inner , & mut __errors ) {"
        " match ::quorbet::FromMeta::from_meta ( __inner ) { ::quorbet::export::Ok ( __val ) => __field_name . 1 ="
        " ::quorbet::export::Some ( __val ) , ::quorbet::export::Err ( __e ) => __errors . push ("
        " ::quorbet::util::field_error ( __e , & __inner , \"name\" ) ) , } } }"
        " __other => { __errors . push ( ::quorbet::Error::unknown_field_with_alts ( __other , & [ \"name\" ] )"
        " . with_span ( __inner ) ) ; }"
        " } } else { __errors . push ( ::quorbet::util::unexpected_item ( __item ) ) ; } }"
        " } ::quorbet::export::Err ( __err ) => { __errors . push ( __err ) ; __broken = true ; } } }"
        " \"allow\" => __fwd_attrs . push ( __attr . clone ( ) ) , _ => { }"
        " } }"
        " if ! __field_name . 0 && ! __broken { __errors . push ( ::quorbet::Error::missing_field ( \"name\" )"
        " . with_span ( & __first ) . with_span ( & __di . ident ) ) ; }"
        " if ! __errors . is_empty ( ) { return ::quorbet::export::Err ( ::quorbet::Error::multiple ( __errors ) ) ; }"
        " ::quorbet::export::Ok ( Opts { ident : __di . ident . clone ( ) , attrs : __fwd_attrs ,"
        " name : __field_name . 1 . expect ( \"Uninitialized fields without defaults were already checked\" ) } )"
        " } }";
    // `ident` and `attrs` are filled from the node and have no arm in the keyword match, which is
    // why the list of alternatives for an unknown field holds just "name". `my` is parsed, `allow`
    // is cloned into `__fwd_attrs`, and any other attribute falls to the empty arm.
    expect_tokens(expand_checked(DeriveKind::FromDeriveInput,
                                 "#[quorbet(attributes(my), forward_attrs(allow))]"
                                 " struct Opts { ident: Ident, attrs: Vec<Attribute>, name: String }"),
                  expected);
}

// Read before the errors are returned, in the order of the magic fields.
const std::string kFdiFallibleMagic =
    "let __field_generics = ::quorbet::FromGenerics::from_generics ( & __di . generics )"
    " . map_err ( | __e | __errors . push ( __e ) ) . ok ( ) ;"
    " let __field_data = ::quorbet::ast::Data::try_from ( & __di . data )"
    " . map_err ( | __e | __errors . push ( __e ) ) . ok ( ) ;";

// This order does not follow the struct: the case below declares data, vis, attrs, generics, ident
// and still gets ident, generics, vis, attrs, data. The two `expect` calls rely on the locals of
// kFdiFallibleMagic, which are `None` only after an error was pushed.
const std::string kFdiMagicInOrder =
    "ident : __di . ident . clone ( ) ,"
    " generics : __field_generics . expect ( \"Failed magic fields were already reported\" ) ,"
    " vis : __di . vis . clone ( ) , attrs : __fwd_attrs ,"
    " data : __field_data . expect ( \"Failed magic fields were already reported\" ) ,";

// Each case changes the item's options and lists the pieces that result. Without `attributes(...)`
// no loop assigns `x`, so it is declared immutable (the `false` argument). A raw identifier keeps
// `r#` in its local and its initialiser but loses it in the key, so `r#data` is reported missing
// as "data".
TEST(FromDeriveInputGolden, StructBodies) {
    // Shared by the two cases that parse `#[a(...)]` into `x`. Both have an item default, so their
    // walks need no tracking of the first or broken attribute: no missing check would read it.
    const std::string loop_x = field_loop(arm("x", "x"), unknown_with_alts("\"x\""));
    const struct {
        const char* what;
        const char* src;
        Body body;
    } cases[] = {
        {"magic fields in fixed order, their own attributes ignored; from_ident builds the default",
         "#[quorbet(from_ident)] struct S { data: D, #[quorbet(rename = \"y\")] vis: V, attrs: A, generics: G,"
         " ident: I, x: u8 }",
         {declaration("x", "u8", false) + " " + kEmptyFwdAttrs, "", kFdiFallibleMagic,
          "let __default : Self = ::quorbet::export::From::from ( __di . ident . clone ( ) ) ;", kFdiMagicInOrder,
          init_with_default("x", "__default . x"), ""}},
        {"item default, map, and supports(any)",
         "#[quorbet(default, map = \"f\", attributes(a), supports(any))] struct S { x: u8 }",
         {declaration("x", "u8", true) + " " + walk("& __di . attrs", parse_arm("\"a\"", loop_x) + " _ => { }"), "",
          "# [ allow ( unused_variables ) ] fn __validate_body ( __body : & ::quorbet::syntax::DataNode ) ->"
          " ::quorbet::Result < ( ) > { ::quorbet::export::Ok ( ( ) ) }"
          " __errors . extend ( __validate_body ( & __di . data ) . err ( ) ) ;",
          "let __default : Self = " + kTraitDefault + " ;", "", init_with_default("x", "__default . x"),
          ". map ( f )"}},
        {"a default of its own path, and_then",
         "#[quorbet(default = \"mk\", and_then = \"g\", attributes(a))] struct S { x: u8 }",
         {declaration("x", "u8", true) + " " + walk("& __di . attrs", parse_arm("\"a\"", loop_x) + " _ => { }"),
          "", "", "let __default : Self = mk ( ) ;", "", init_with_default("x", "__default . x"),
          ". and_then ( g )"}},
        {"a unit struct", "#[quorbet(attributes(a))] struct S;",
         {walk("& __di . attrs", parse_arm("\"a\"", field_loop("", kUnknownNoAlts)) + " _ => { }"), "", "", "", "",
          "", ""}},
        {"raw identifiers are ordinary fields, keyed without their r#", "struct S { r#data: u8, r#ident: u8 }",
         {declaration("r#data", "u8", false) + " " + declaration("r#ident", "u8", false),
          node_missing("data", "r#data", false, "__di . ident") + " " +
              node_missing("ident", "r#ident", false, "__di . ident"),
          "", "", "",
          init_required("r#data") + " , " + init_required("r#ident"), ""}},
    };
    for (const auto& c : cases) {
        // All the cases run through the same expectation, so this label is what tells which one
        // failed.
        SCOPED_TRACE(c.what);
        expect_tokens(expand_checked(DeriveKind::FromDeriveInput, c.src), fdi_impl("S", body("S", c.body)));
    }
}

// A newtype receiver reads nothing itself, so options that steer reading, such as `attributes`,
// `forward_attrs`, `supports`, `default` and `from_ident`, leave no trace in the output, nor does
// an option on the wrapped field. `map` and `and_then` do still apply, because they act on the
// finished value.
TEST(NewtypeGolden, DelegatesToTheWrappedTypeIgnoringOptions) {
    // The `?` leaves the function with the wrapped type's error before `Outer` is built, so a
    // `map` or `and_then` chained behind `Ok ( ... )` sees a finished `Outer` and never that
    // error.
    const std::string fdi = fdi_impl("Outer",
                                     "::quorbet::export::Ok ( Outer ( ::quorbet::FromDeriveInput::from_derive_input"
                                     " ( __di ) ? ) )");
    // The same delegation through the trait being derived: the wrapped type must implement
    // FromAttributes itself, and the slice is handed on unchanged.
    const std::string attrs = attributes_impl(
        "Outer", "::quorbet::export::Ok ( Outer ( ::quorbet::FromAttributes::from_attributes ( __di ) ? ) )");
    const struct {
        DeriveKind kind;
        const char* src;
        std::string expected;
    } cases[] = {
        {DeriveKind::FromDeriveInput, "struct Outer(Inner);", fdi},
        {DeriveKind::FromDeriveInput,
         "#[quorbet(attributes(a), forward_attrs, supports(struct_named), default, from_ident)]"
         " struct Outer(#[quorbet(default)] Inner);",
         fdi},
        {DeriveKind::FromDeriveInput, "#[quorbet(map = \"f\")] struct Outer(Inner);",
         fdi_impl("Outer",
                  "::quorbet::export::Ok ( Outer ( ::quorbet::FromDeriveInput::from_derive_input ( __di ) ? ) ) . map"
                  " ( f )")},
        {DeriveKind::FromAttributes, "struct Outer(Inner);", attrs},
        {DeriveKind::FromAttributes, "#[quorbet(attributes(a), forward_attrs, from_ident)] struct Outer(Inner);",
         attrs},
        {DeriveKind::FromAttributes, "#[quorbet(and_then = \"g\")] struct Outer(Inner);",
         attributes_impl("Outer",
                         "::quorbet::export::Ok ( Outer ( ::quorbet::FromAttributes::from_attributes ( __di ) ? ) )"
                         " . and_then ( g )")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.src);
        expect_tokens(expand_checked(c.kind, c.src), c.expected);
    }
}

// The magic fields here are plain clones from the node and cannot fail, so the `validate` piece
// stays empty in both expectations. They come out as ident, ty, vis although the struct declares
// ty first.
TEST(FromFieldGolden, MagicFieldsThenOrdinaryOnes) {
    const std::string flag_loop = field_loop(arm("flag", "flag"), unknown_with_alts("\"flag\""));
    // `flag` is required and can be read from `#[my(...)]`, so this output has all three parts
    // that belong together: a mutable declaration, the tracking locals, and a missing check that
    // uses them.
    expect_tokens(
        expand_checked(DeriveKind::FromField,
                       "#[quorbet(attributes(my))] struct S { ty: T, ident: I, vis: V, flag: bool }"),
        field_impl("S", body("Self", {declaration("flag", "bool", true) + " " + kTracking + " " +
                                          walk("& __field . attrs",
                                               parse_arm("\"my\"", flag_loop, true) + " _ => { }"),
                                      node_missing("flag", "flag", true, "__field . ident"), "", "",
                                      "ident : __field . ident . clone ( ) , ty : __field . ty . clone ( ) ,"
                                      " vis : __field . vis . clone ( ) ,",
                                      init_required("flag"), ""})));
    // `from_ident` supplies a default for `flag`, which removes the missing check and the
    // tracking. With no `attributes(...)` the walk has a single forwarding arm and never assigns
    // `flag`, so the field ends up with `__default . flag`.
    expect_tokens(
        expand_checked(DeriveKind::FromField,
                       declared("forward_attrs, from_ident", "struct S { attrs: A, flag: bool }")),
        field_impl("S", body("Self", {declaration("flag", "bool", false) + " " +
                                          walk("& __field . attrs", "_ => " + kFwdPush),
                                      "", "",
                                      "let __default : Self = ::quorbet::export::From::from ( __field . ident . clone"
                                      " ( ) ) ;",
                                      "attrs : __fwd_attrs ,", init_with_default("flag", "__default . flag"), ""})));
}

// The unknown option `nonsense` sits on the magic field `default` and is ignored there. The same
// word on the struct itself is an error, as the FailedDeclarationGolden test shows.
TEST(FromTypeParamGolden, MagicFieldsInFixedOrder) {
    // `>>` of the turbofish is one joint pair; `Vec` is the user's. The default is the
    // runtime's to read, since its node shape depends on the syn major.
    const std::string magic =
        "ident : __type_param . ident . clone ( ) ,"
        " bounds : __type_param . bounds . clone ( ) . into_iter ( ) . collect :: < ::quorbet::export::Vec < _ >> ( ) ,"
        " default : ::quorbet::util::type_param_default ( __type_param ) , attrs : __fwd_attrs ,";
    // There are no ordinary fields, so the walk does nothing but forward `doc` attributes, and the
    // comma after `attrs : __fwd_attrs` closes the initialiser list.
    expect_tokens(expand_checked(DeriveKind::FromTypeParam,
                                 "#[quorbet(forward_attrs(doc), map = \"f\")] struct S { attrs: A,"
                                 " #[quorbet(default, nonsense)] default: D, bounds: B, ident: I }"),
                  type_param_impl("S", body("Self", {walk("& __type_param . attrs",
                                                          "\"doc\" => " + kFwdPush + " , _ => { }"),
                                                     "", "", "", magic, "", ". map ( f )"})));
    // Nothing is parsed or forwarded, so the function has no loop at all and `x` can come only
    // from the default built out of the parameter's identifier.
    expect_tokens(expand_checked(DeriveKind::FromTypeParam, "#[quorbet(from_ident)] struct S { x: u8 }"),
                  type_param_impl("S", body("Self", {declaration("x", "u8", false), "", "",
                                                     "let __default : Self = ::quorbet::export::From::from ("
                                                     " __type_param . ident . clone ( ) ) ;",
                                                     "", init_with_default("x", "__default . x"), ""})));
}

// The arm result for a shape the receiver takes, and the counterpart of shape_err(). As a whole
// check it accepts any shape, which is what `any` produces.
const std::string kOk = "::quorbet::export::Ok ( ( ) )";

// The name is the rejected shape without its `struct_` or `enum_` prefix, so a tuple variant and a
// tuple struct give the same "tuple" error.
std::string shape_err(const std::string& name) {
    return "::quorbet::export::Err ( ::quorbet::Error::unsupported_shape ( \"" + name + "\" ) )";
}

// The match of a field list's check; each argument is an arm's result.
std::string data_match(const std::string& unit, const std::string& newtype, const std::string& tuple,
                       const std::string& named) {
    // The guarded arm has to come before the general `Unnamed ( _ )` arm, or a newtype would be
    // judged as a tuple. One unnamed field takes the newtype arm, while two, or none as in `S()`,
    // take the tuple arm. The four arms cover each kind of field list, so no catch-all is needed.
    return "match * __fields { ::quorbet::syntax::FieldsNode::Unit => " + unit +
           " , ::quorbet::syntax::FieldsNode::Unnamed ( ref __unnamed ) if __unnamed . unnamed . len ( ) == 1 => " +
           newtype + " , ::quorbet::syntax::FieldsNode::Unnamed ( _ ) => " + tuple +
           " , ::quorbet::syntax::FieldsNode::Named ( _ ) => " + named + " , }";
}

// With `supports(newtype, named)` a variant `V(u8)` passes, while `V(u8, u8)` is rejected as
// "tuple" and a bare `V` as "unit".
TEST(FromVariantGolden, MagicFieldsAndTheFieldListCheck) {
    // This receiver has a `fields` field, so the verdict is kept in `__checked` as well as pushed
    // as an error. A rejected shape leaves `__field_fields` as `None` and adds no errors from
    // inside the fields. The later `expect` is not reached then, because the shape error has
    // already made the function return.
    const std::string validate =
        "fn __validate_data ( __fields : & ::quorbet::syntax::FieldsNode ) -> ::quorbet::Result < ( ) > { " +
        data_match(shape_err("unit"), kOk, shape_err("tuple"), kOk) +
        " } let __checked = __validate_data ( & __variant . fields ) . map_err ( | __e | __errors . push ( __e ) )"
        " . is_ok ( ) ;"
        // The fields are read only when their shape is one the receiver takes.
        " let __field_fields = if __checked { ::quorbet::ast::Fields::try_from ( & __variant . fields )"
        " . map_err ( | __e | __errors . push ( __e ) ) . ok ( ) } else { ::quorbet::export::None } ;";
    // The discriminant is stored as a pair and only its second half, the expression, is kept. The
    // variant is borrowed, hence `as_ref` and `clone`, and a variant without a discriminant gives
    // `None` and not an error.
    const std::string magic =
        "ident : __variant . ident . clone ( ) ,"
        " discriminant : __variant . discriminant . as_ref ( ) . map ( | ( _ , __expr ) | __expr . clone ( ) ) ,"
        " attrs : __fwd_attrs , fields : __field_fields . expect ( \"Failed magic fields were already reported\" ) ,";
    // The struct lists its fields in the opposite order to `magic`, with the ordinary `x` last. No
    // option asks for a walk, so `attrs` is built from the empty forwarding list and `x` from
    // `__default`.
    expect_tokens(
        expand_checked(DeriveKind::FromVariant,
                       "#[quorbet(supports(newtype, named), from_ident)]"
                       " struct S { fields: F, attrs: A, discriminant: D, ident: I, x: u8 }"),
        variant_impl("S", body("Self", {declaration("x", "u8", false) + " " + kEmptyFwdAttrs, "", validate,
                                        "let __default : Self = ::quorbet::export::From::from ( __variant . ident ."
                                        " clone ( ) ) ;",
                                        magic, init_with_default("x", "__default . x"), ""})));
}

// The generated function gets a slice and no node, so `from_ident` has no identifier to convert
// and the default comes from the Default trait. `forward_attrs` has no effect either: the last arm
// of the walk stays empty.
TEST(FromAttributesGolden, ReadsTheSliceAndNeverForwards) {
    // `ident` and `attrs` are ordinary fields here; `from_ident` only sets the item default.
    const std::string loop = field_loop(arm("ident", "ident") + " " + arm("attrs", "attrs"),
                                        unknown_with_alts("\"ident\" , \"attrs\""));
    // Both names share one arm and the fields' locals are declared before the loop, so what was
    // read from `#[my(...)]` is still known when `#[other(...)]` is read.
    expect_tokens(
        expand_checked(DeriveKind::FromAttributes,
                       declared("attributes(my, other), forward_attrs, from_ident",
                                "struct Outer { ident: u8, attrs: u8 }")),
        attributes_impl("Outer",
                        body("Outer", {declaration("ident", "u8", true) + " " + declaration("attrs", "u8", true) + " " +
                                           walk("__di", parse_arm("\"my\" | \"other\"", loop) + " _ => { }"),
                                       "", "", "let __default : Self = " + kTraitDefault + " ;", "",
                                       init_with_default("ident", "__default . ident") + " , " +
                                           init_with_default("attrs", "__default . attrs"),
                                       ""})));
}

// Attributes fall into three groups: named in `attributes(...)` and parsed, chosen by
// `forward_attrs` and cloned, or ignored. The parse arm comes first in the match, so with
// `attributes(a, b, c), forward_attrs` those three are parsed and not forwarded, and the rest is
// forwarded.
TEST(AttributeWalkGolden, EveryCombinationOfNamesAndForwarding) {
    // `a` is required, so a walk that parses keeps what its missing check needs.
    const std::string loop = field_loop(arm("a", "a"), unknown_with_alts("\"a\""));
    // A parsing walk assigns `a` and notes the first and any broken attribute, so it needs the
    // mutable declaration and the tracking locals.
    const std::string mut_a = declaration("a", "u8", true) + " " + kTracking + " ";
    // When nothing is parsed, `a` is never assigned. A `mut` would then draw an unused-mut warning
    // from the Rust compiler in the user's crate.
    const std::string fixed_a = declaration("a", "u8", false) + " ";
    // The trailing empty arm is needed because a match on a string must be exhaustive. A bare
    // `forward_attrs` has no such arm, as its `_` does the forwarding.
    const std::string only_ab = "\"a\" | \"b\" => " + kFwdPush + " , _ => { }";
    const std::string parse_a = parse_arm("\"a\"", loop, true) + " _ => { }";
    const struct {
        // A bare `forward_attrs` and `forward_attrs()` are opposites: the first forwards whatever
        // is not parsed, the second forwards nothing and, without `attributes(...)`, produces no
        // loop at all.
        const char* options;
        // Holds the declaration of `a` too, in the form that fits the row, so it fills the whole
        // `walk` piece of Body.
        std::string walk;
        // Passed on to node_missing(), because the missing check may mention `__first` and
        // `__broken` only where the walk declared them.
        bool parses;
    } cases[] = {
        {"", fixed_a, false},
        {"forward_attrs()", fixed_a, false},
        {"forward_attrs", fixed_a + walk("& __field . attrs", "_ => " + kFwdPush), false},
        {"forward_attrs(a, b)", fixed_a + walk("& __field . attrs", only_ab), false},
        {"attributes(a)", mut_a + walk("& __field . attrs", parse_a), true},
        {"attributes(a), forward_attrs()", mut_a + walk("& __field . attrs", parse_a), true},
        {"attributes(a, b, c), forward_attrs",
         mut_a + walk("& __field . attrs", parse_arm("\"a\" | \"b\" | \"c\"", loop, true) + " _ => " + kFwdPush),
         true},
        {"attributes(x::a), forward_attrs(a, b)",
         mut_a + walk("& __field . attrs", parse_arm("\"x::a\"", loop, true) + " " + only_ab), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        // The missing check is expected in the rows without parsing too. There nothing can set the
        // flag of `a`, so the generated function reports the field as missing for any input.
        expect_tokens(expand_checked(DeriveKind::FromField, declared(c.options, "struct S { a: u8 }")),
                      field_impl("S", body("Self", {c.walk, node_missing("a", "a", c.parses, "__field . ident"), "",
                                                    "", "", init_required("a"), ""})));
    }
    // An `attrs` field of a struct that walks nothing is built from an empty list.
    for (const char* options : {"", "forward_attrs()"}) {
        SCOPED_TRACE(options);
        // The magic initialiser reads `__fwd_attrs` whether or not there was a loop, so the local
        // has to be declared even when nothing can be added to it.
        expect_tokens(expand_checked(DeriveKind::FromField, declared(options, "struct S { attrs: A }")),
                      field_impl("S", body("Self", {kEmptyFwdAttrs, "", "", "", "attrs : __fwd_attrs ,", "", ""})));
    }
}

// Wraps the check in a local function and calls it once on the input's data. `.err()` turns the
// result into an option, so `extend` adds one error or none. The lint attribute is there because a
// check that accepts anything never reads `__body`.
std::string validate_body(const std::string& inner) {
    return "# [ allow ( unused_variables ) ] fn __validate_body ( __body : & ::quorbet::syntax::DataNode ) ->"
           " ::quorbet::Result < ( ) > { " +
           inner + " } __errors . extend ( __validate_body ( & __di . data ) . err ( ) ) ;";
}

// Builds the check for a whole input from one check for enum variants and one for structs. Both
// are written against a local named `__fields`, so the same data_match() text fits either place.
// Unions are rejected here in any case; `supports(any)` accepts them because it skips this match.
std::string body_match(const std::string& enum_check, const std::string& struct_check) {
    // The `?` in the loop stops at the first variant that does not fit, so an enum gives at most
    // one shape error. With `enum_unit`, for example, `enum E { A, B(u8), C(u8, u8) }` passes A,
    // returns "newtype" for B and never looks at C.
    return "match * __body { ::quorbet::syntax::DataNode::Enum ( ref __enum ) => {"
           " fn __validate_variant ( __fields : & ::quorbet::syntax::FieldsNode ) -> ::quorbet::Result < ( ) > { " +
           enum_check +
           " } for __variant in & __enum . variants { __validate_variant ( & __variant . fields ) ? ; }"
           " ::quorbet::export::Ok ( ( ) ) }"
           " ::quorbet::syntax::DataNode::Struct ( ref __struct ) => { let __fields = & __struct . fields ; " +
           struct_check + " } ::quorbet::syntax::DataNode::Union ( _ ) => " + shape_err("union") + " , }";
}

// Covers how the words of `supports` become arms. `struct_tuple` and `enum_tuple` stop short of
// newtypes, which need their own word or `struct_any`. `enum_enum_named` counts as `enum_named`,
// and `struct_tuple::x` as `struct_tuple`. Of two `supports` options the last one wins, so
// `supports(struct_unit), supports(enum_unit)` rejects structs.
TEST(ShapeGolden, WholeInputChecks) {
    // Used where no `enum_` word is listed: the whole kind is then refused under its own name,
    // without a match on the variant's shape. Structs are treated the same way with "struct".
    const std::string e = shape_err("enum");
    const struct {
        const char* supports;
        std::string validate;
    } cases[] = {
        {"supports(any)", validate_body(kOk)},
        {"supports(any, struct_named)", validate_body(kOk)},
        {"supports(struct_named)",
         validate_body(body_match(e, data_match(shape_err("unit"), shape_err("newtype"), shape_err("tuple"), kOk)))},
        {"supports(enum_any, struct_unit)",
         validate_body(body_match(kOk, data_match(kOk, shape_err("newtype"), shape_err("tuple"), shape_err("named"))))},
        {"supports(struct_any, enum_enum_named, enum_tuple)",
         validate_body(body_match(data_match(shape_err("unit"), shape_err("newtype"), kOk, kOk), kOk))},
        {"supports(struct_newtype, struct_tuple::x)",
         validate_body(body_match(e, data_match(shape_err("unit"), kOk, kOk, shape_err("named"))))},
        {"supports()", validate_body(body_match(e, shape_err("struct")))},
        {"supports(struct_unit), supports(enum_unit)",
         validate_body(body_match(data_match(kOk, shape_err("newtype"), shape_err("tuple"), shape_err("named")),
                                  shape_err("struct")))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.supports);
        // The receiver has no fields, so the shape check is the one piece with any text. The
        // options judge the input that the generated code will read, not the shape of `S` itself.
        expect_tokens(expand_checked(DeriveKind::FromDeriveInput, declared(c.supports, "struct S {}")),
                      fdi_impl("S", body("S", {"", "", c.validate, "", "", "", ""})));
    }
}

// For a variant the words have no prefix. `any` wins wherever it stands in the list, `tuple` again
// leaves newtypes out, and a second `supports` replaces the first: `supports(unit),
// supports(named)` takes named fields and rejects unit.
TEST(ShapeGolden, FieldListChecks) {
    const struct {
        const char* supports;
        std::string check;
    } cases[] = {
        {"supports(any)", kOk},
        {"supports(unit, any)", kOk},
        {"supports()", shape_err("")},
        {"supports(newtype)", data_match(shape_err("unit"), kOk, shape_err("tuple"), shape_err("named"))},
        {"supports(tuple, unit, named)", data_match(kOk, shape_err("newtype"), kOk, kOk)},
        {"supports(unit), supports(named)",
         data_match(shape_err("unit"), shape_err("newtype"), shape_err("tuple"), kOk)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.supports);
        // Without a `fields` field nothing else depends on the verdict, so the error goes straight
        // into the list and there is no `__checked` local as in FromVariantGolden.
        const std::string validate =
            "fn __validate_data ( __fields : & ::quorbet::syntax::FieldsNode ) -> ::quorbet::Result < ( ) > { " + c.check +
            " } __errors . extend ( __validate_data ( & __variant . fields ) . err ( ) ) ;";
        expect_tokens(expand_checked(DeriveKind::FromVariant, declared(c.supports, "struct S {}")),
                      variant_impl("S", body("Self", {"", "", validate, "", "", "", ""})));
    }
}

// A type parameter gets the FromMeta bound when an ordinary field that is read mentions it, even
// behind a reference or inside `Vec<T>`. Magic and skipped fields do not count, so `vis: T`,
// `data: U` and a skipped `Option<U>` add no bound. An explicit `bound` replaces the inferred one
// and moves to the where clause. A newtype's parameter is bound as well.
TEST(NodeReaderGolden, ImplHeaders) {
    const struct {
        DeriveKind kind;
        const char* src;
        const char* header;
    } cases[] = {
        {DeriveKind::FromDeriveInput, "struct S<T> { a: T, ident: I }",
         "impl < T : ::quorbet::FromMeta > ::quorbet::FromDeriveInput for S < T >"},
        {DeriveKind::FromDeriveInput, "struct S<T, U> { vis: T, data: U, #[quorbet(skip)] b: Option<U> }",
         "impl < T , U > ::quorbet::FromDeriveInput for S < T , U >"},
        {DeriveKind::FromDeriveInput, "struct Outer<T>(Inner<T>);",
         "impl < T : ::quorbet::FromMeta > ::quorbet::FromDeriveInput for Outer < T >"},
        {DeriveKind::FromField, "struct S<'a, T> where T: Clone { a: &'a T }",
         "impl < 'a , T : ::quorbet::FromMeta > ::quorbet::FromField for S < 'a , T > where T : Clone"},
        {DeriveKind::FromTypeParam, "#[quorbet(bound = \"T: Foo\")] struct S<T> { a: T }",
         "impl < T > ::quorbet::FromTypeParam for S < T > where T : Foo"},
        {DeriveKind::FromVariant, "struct S<T> { a: Vec<T> }",
         "impl < T : ::quorbet::FromMeta > ::quorbet::FromVariant for S < T >"},
        {DeriveKind::FromAttributes, "#[quorbet(attributes(a))] struct S<T> { a: T }",
         "impl < T : ::quorbet::FromMeta > ::quorbet::FromAttributes for S < T >"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.src);
        // Cuts the output down to the impl header, so these rows stay unaffected by changes in the
        // function bodies.
        expect_tokens(header_of(expand_checked(c.kind, c.src)), c.header);
    }
}

// The positions decide where the Rust compiler points in the user's source. A field type without
// FromMeta is reported at the type, here `u8` at 17, and a magic field of the wrong type at its
// name, here `vis` at 11, and not at the derive as a whole.
TEST(NodeReaderGolden, CopiedTokensKeepTheirSpans) {
    // #1 [2 quorbet3 (4 attributes5 (6 my7 struct8 S9 {10 vis11 :12 V13 ,14 x15 :16 u8 17: the
    // attribute name's literal is made here, at the call site; the struct's and the
    // fields' identifiers are the user's; the conversion is placed at the option's type and
    // the expression filling a magic field at that field's name (`~`: resolved at the
    // call site).
    EXPECT_EQ(spanned_tokens(expand_checked(DeriveKind::FromDeriveInput,
                                            "#[quorbet(attributes(my))] struct S { vis: V, x: u8 }")),
              "S@9 u8@17 :~17 :~17 quorbet~17 :~17 :~17 FromMeta~17 :~17 :~17 from_meta~17 (~17 __inner~17 "
              "S@9 vis@11 __di~11 .~11 vis~11 .~11 clone~11 (~11 x@15");
    // struct1 Outer2 (3 Inner4
    EXPECT_EQ(spanned_tokens(expand_checked(DeriveKind::FromAttributes, "struct Outer(Inner);")), "Outer@2 Outer@2");
    // `S` appears once because this derive constructs `Self`; in the FromAttributes output above,
    // `Outer` appears twice, in the header and in the constructor. The tokens counted here are
    // struct 1, S 2, the brace 3 and ident 4.
    EXPECT_EQ(spanned_tokens(expand_checked(DeriveKind::FromVariant, "struct S { ident: I }")),
              "S@2 ident@4 __variant~4 .~4 ident~4 .~4 clone~4 (~4");
}

// A whole attribute read as a meta item, then converted.
const std::string kFromAttribute =
    "::quorbet::syntax::MetaNode::from_attribute ( __attr ) . and_then ( | __inner |"
    " ::quorbet::FromMeta::from_meta ( & __inner ) )";

// The arm of a field read once from the whole attribute `name`.
std::string whole_arm(const std::string& name, const std::string& ident, bool keep_first) {
    // One literal serves as the match pattern and as the name used in errors. It is the
    // attribute's name and not the field's: `def` with `attribute = "default"` is matched and
    // reported as "default".
    const std::string lit = "\"" + name + "\"";
    // `get_or_insert` keeps the earliest attribute and runs before the read, so an attribute whose
    // conversion fails can still give a missing-field error its position.
    return lit + " => { " + (keep_first ? "__first . get_or_insert ( __attr ) ; " : "") +
           read_once(local(ident), kFromAttribute, lit, "__attr", lit) + " }";
}

// A whole attribute is converted as a single meta item, while `#[my(...)]` is split into items
// matched by keyword. That is why the alternatives for an unknown keyword list "name" alone.
TEST(WholeAttributeGolden, ArmsInTheWalkBesideTheParsedAttributes) {
    // `name` is read from `#[my(...)]`; `def`, `tags` and `flag` each from a whole attribute,
    // which has no keyword among the items and is missing under its own name.
    const std::string loop = field_loop(arm("name", "name"), unknown_with_alts("\"name\""));
    // A `multiple` field adds one element per matching attribute, so it has no seen flag and no
    // missing check, and no attribute at all leaves the vector empty. The leading `::` of
    // `::a::tag` is dropped from the key.
    const std::string tags_arm =
        "\"a::tag\" => { __first . get_or_insert ( __attr ) ; " +
        read_each("__field_tags", kFromAttribute, "a::tag", "__attr") + " }";
    // The locals follow field order, and the arms are the parsed attribute first and then the
    // whole attributes in field order. All the arms note the first attribute, even those of `tags`
    // and `flag`, because the required `name` and `def` use it for their error positions.
    const std::string walked =
        declaration("name", "String") + " " + declaration("def", "Expr") +
        " let mut __field_tags : Vec < Expr > = ::quorbet::export::Default::default ( ) ; " +
        declaration("flag", "Flag") + " " + kTracking + " " +
        walk("& __variant . attrs", parse_arm("\"my\"", loop, true) + " " + whole_arm("default", "def", true) + " " +
                                        tags_arm + " " + whole_arm("flag", "flag", true) + " _ => { }");
    // The check for `def` leaves out the `__broken` test that `name` has. A `#[my(...)]` that
    // failed to parse may have contained `name`, but it could never have held the separate
    // `#[default]` attribute, so its absence is still reported.
    const std::string missing = node_missing("name", "name", true, "__variant . ident") + " " +
                                "if ! __field_def . 0 { __errors . push ( ::quorbet::Error::missing_field ("
                                " \"default\" ) . with_span ( & __first ) . with_span ( & __variant . ident ) ) ; }";
    // Four ways to fill a field meet here: `name` and `def` are required, `tags` moves its vector
    // straight in, and `flag` falls back to its type's default.
    expect_tokens(
        expand_checked(DeriveKind::FromVariant,
                       "#[quorbet(attributes(my))] struct S { name: String, #[quorbet(attribute = \"default\")]"
                       " def: Expr, #[quorbet(attribute = \"::a::tag\", multiple)] tags: Vec<Expr>,"
                       " #[quorbet(attribute = \"flag\", default)] flag: Flag }"),
        variant_impl("S", body("Self", {walked, missing, "", "", "",
                                        init_required("name") + " , " + init_required("def") + " , tags : " +
                                            local("tags") + " , " +
                                            init_with_default("flag", kTraitDefault),
                                        ""})));
    // Without `attributes(...)` the walk has only the whole attributes; the other fields
    // are never assigned, and with nothing required no attribute is kept.
    expect_tokens(expand_checked(DeriveKind::FromVariant,
                                 "struct S { #[quorbet(default)] x: u8,"
                                 " #[quorbet(attribute = \"default\", default)] flag: Flag }"),
                  variant_impl("S", body("Self", {declaration("x", "u8", false) + " " + declaration("flag", "Flag") +
                                                      " " + walk("& __variant . attrs",
                                                                 whole_arm("default", "flag", false) + " _ => { }"),
                                                  "", "", "", "",
                                                  init_with_default("x", kTraitDefault) + " , " +
                                                      init_with_default("flag", kTraitDefault),
                                                  ""})));
}

TEST(FailedDeclarationGolden, ErrorsThenAnImplThatIsNeverRun) {
    // Beside the errors, an impl of the trait over the input's own generics, so that code
    // calling the derive's function finds it and reports nothing of its own.
    const std::string error = ":: core :: compile_error ! { \"Unknown field: `nonsense`\" }";
    // These are the generics as declared, with `T : Copy` kept and no FromMeta bound added,
    // although the field `a` would earn one in a successful expansion.
    const std::string header = " < 'a , T : Copy > ";
    // The self type repeats the parameters without their bounds, as Rust requires, and carries
    // over the user's where clause.
    const std::string self = " for S < 'a , T > where T : Clone { ";
    // The signature must match the trait's for the impl to be accepted. The body can be
    // `unreachable` because the `compile_error` beside it stops the build before anything could
    // call it.
    const auto node_fn = [](const char* function, const char* param_type) {
        return std::string("fn ") + function + " ( _ : " + param_type +
               " ) -> ::quorbet::Result < Self > { ::core::unreachable ! ( ) }";
    };
    const struct {
        DeriveKind kind;
        std::string expected;
    } cases[] = {
        // A struct with named fields also offers no keys to a struct that flattens it.
        {DeriveKind::FromMeta, error + " impl" + header + "::quorbet::FromMeta" + self + "} impl" + header +
                                   "::quorbet::util::Flatten" + self +
                                   "fn has_key ( _ : & str ) -> ::quorbet::export::bool { false }"
                                   " fn keys ( _ : & mut ::quorbet::export::Vec < & 'static str > ) { } }"},
        {DeriveKind::FromDeriveInput, error + " impl" + header + "::quorbet::FromDeriveInput" + self +
                                          node_fn("from_derive_input", "& ::quorbet::syntax::InputNode") + " }"},
        {DeriveKind::FromField,
         error + " impl" + header + "::quorbet::FromField" + self +
             node_fn("from_field", "& ::quorbet::syntax::FieldNode") + " }"},
        {DeriveKind::FromTypeParam, error + " impl" + header + "::quorbet::FromTypeParam" + self +
                                        node_fn("from_type_param", "& ::quorbet::syntax::TypeParamNode") + " }"},
        {DeriveKind::FromVariant, error + " impl" + header + "::quorbet::FromVariant" + self +
                                      node_fn("from_variant", "& ::quorbet::syntax::VariantNode") + " }"},
        {DeriveKind::FromAttributes, error + " impl" + header + "::quorbet::FromAttributes" + self +
                                         node_fn("from_attributes", "& [ ::quorbet::syntax::AttributeNode ]") + " }"},
    };
    for (const auto& c : cases) {
        // The source is the same for all rows, so the expected text is used as the label instead.
        SCOPED_TRACE(c.expected);
        // One unknown option on the struct is enough to replace the normal output, although the
        // rest of the declaration is valid.
        expect_tokens(expand_checked(c.kind, "#[quorbet(nonsense)] struct S<'a, T: Copy> where T: Clone { a: &'a T }"),
                      c.expected);
    }
}

}  // namespace
}  // namespace quorbet::golden
