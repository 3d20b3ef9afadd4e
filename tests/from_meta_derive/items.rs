//! Item options of a derived struct or enum: default, rename_all, map, and_then,
//! bound and allow_unknown_fields.

use std::marker::PhantomData;

use quorbet::{Error, FromMeta, Result};
use syn::parse_quote;

use super::{assert_errors, read, NotMeta};

#[derive(FromMeta, Debug, PartialEq)]
#[quorbet(default)]
struct Inherits {
    a: u8,
    #[quorbet(default = "seven")]
    b: u8,
    c: String,
}

impl Default for Inherits {
    fn default() -> Self {
        Inherits {
            a: 1,
            b: 2,
            c: "base".into(),
        }
    }
}

fn seven() -> u8 {
    7
}

#[derive(FromMeta, Debug, PartialEq)]
#[quorbet(default = "Pathed::base")]
struct Pathed {
    a: u8,
    #[quorbet(multiple)]
    list: Vec<u8>,
}

impl Pathed {
    fn base() -> Self {
        Pathed {
            a: 4,
            list: vec![5],
        }
    }
}

#[test]
fn item_default_fills_fields_without_their_own() {
    let cases: &[(syn::Attribute, Inherits)] = &[
        (
            parse_quote!(#[opts()]),
            Inherits {
                a: 1,
                b: 7,
                c: "base".into(),
            },
        ),
        (
            parse_quote!(#[opts(a = 9, b = 8, c = "x")]),
            Inherits {
                a: 9,
                b: 8,
                c: "x".into(),
            },
        ),
    ];
    for (attr, expected) in cases {
        assert_eq!(&read::<Inherits>(attr.clone()).unwrap(), expected);
    }
    assert_eq!(
        read::<Pathed>(parse_quote!(#[opts()])).unwrap(),
        Pathed::base()
    );
    assert_eq!(
        read::<Pathed>(parse_quote!(#[opts(list = 1, list = 2)])).unwrap(),
        Pathed {
            a: 4,
            list: vec![1, 2]
        }
    );
}

/// The enum's default is no value of a variant's fields: they keep their own defaults
/// and are required without one.
#[derive(FromMeta, Debug, Default, PartialEq)]
#[quorbet(default)]
enum WithDefault {
    #[default]
    Unit,
    Data {
        x: u8,
        #[quorbet(default)]
        y: u8,
    },
}

#[test]
fn enum_default_does_not_reach_variant_fields() {
    assert_eq!(
        read::<WithDefault>(parse_quote!(#[e(data(x = 1))])).unwrap(),
        WithDefault::Data { x: 1, y: 0 }
    );
    assert_errors::<WithDefault>(
        "#[e(data())]",
        &[("Missing field `x` at data", Some(("data", 0)))],
    );
}

/// One struct and one enum per rename rule, each with a field `foo_bar` and, for the
/// enum, a unit variant `FooBar` and a struct-like variant `BazQux { max_len }`.
macro_rules! rule_types {
    ($($rule:literal => $structure:ident, $enumeration:ident;)*) => {$(
        #[derive(FromMeta, Debug, PartialEq)]
        #[quorbet(rename_all = $rule)]
        struct $structure {
            foo_bar: bool,
            #[quorbet(rename = "kept")]
            other: bool,
        }

        #[derive(FromMeta, Debug, PartialEq)]
        #[quorbet(rename_all = $rule)]
        enum $enumeration {
            FooBar,
            BazQux { max_len: u8 },
        }
    )*};
}

rule_types! {
    "lowercase" => LowerS, LowerE;
    "PascalCase" => PascalS, PascalE;
    "camelCase" => CamelS, CamelE;
    "snake_case" => SnakeS, SnakeE;
    "SCREAMING_SNAKE_CASE" => ScreamS, ScreamE;
    "kebab-case" => KebabS, KebabE;
}

/// Reads the struct and the enum of one rule with the names that rule gives. A
/// kebab-case name is not a path, so no attribute can write it as a keyword; the
/// missing-field message and the string form still show it.
fn check_rule<S, E>(field: &str, unit: &str, variant: &str, inner: &str)
where
    S: FromMeta + std::fmt::Debug,
    E: FromMeta + std::fmt::Debug,
{
    assert_errors::<S>(
        "#[opts(kept)]",
        &[(&format!("Missing field `{field}`"), Some(("opts", 0)))],
    );
    super::read_str::<E>(&format!("#[mode = \"{unit}\"]")).unwrap();
    assert_errors::<E>(
        &format!("#[mode = \"{variant}\"]"),
        &[("Unexpected meta-item format `literal`", Some(("\"", 0)))],
    );
    if !field.contains('-') {
        super::read_str::<S>(&format!("#[opts({field}, kept)]")).unwrap();
        assert_errors::<E>(
            &format!("#[mode({variant}())]"),
            &[(
                &format!("Missing field `{inner}` at {variant}"),
                Some((variant, 0)),
            )],
        );
    }
}

#[test]
fn rename_all_rules_on_fields_and_variants() {
    check_rule::<LowerS, LowerE>("foo_bar", "foobar", "bazqux", "max_len");
    check_rule::<PascalS, PascalE>("FooBar", "FooBar", "BazQux", "MaxLen");
    check_rule::<CamelS, CamelE>("fooBar", "fooBar", "bazQux", "maxLen");
    check_rule::<SnakeS, SnakeE>("foo_bar", "foo_bar", "baz_qux", "max_len");
    check_rule::<ScreamS, ScreamE>("FOO_BAR", "FOO_BAR", "BAZ_QUX", "MAX_LEN");
    check_rule::<KebabS, KebabE>("foo-bar", "foo-bar", "baz-qux", "max-len");
}

/// One struct and one enum per rename rule with raw identifiers, whose `r#` is gone
/// before the rule applies.
macro_rules! raw_types {
    ($($rule:literal => $structure:ident, $enumeration:ident;)*) => {$(
        #[derive(FromMeta, Debug, PartialEq)]
        #[quorbet(rename_all = $rule)]
        struct $structure {
            r#type_name: bool,
            r#loop: bool,
        }

        #[derive(FromMeta, Debug, PartialEq)]
        #[quorbet(rename_all = $rule)]
        enum $enumeration {
            r#TypeName,
            r#Loop,
        }
    )*};
}

raw_types! {
    "lowercase" => RawLowerS, RawLowerE;
    "PascalCase" => RawPascalS, RawPascalE;
    "camelCase" => RawCamelS, RawCamelE;
    "snake_case" => RawSnakeS, RawSnakeE;
    "SCREAMING_SNAKE_CASE" => RawScreamS, RawScreamE;
    "kebab-case" => RawKebabS, RawKebabE;
}

/// Without `rename_all`: a struct keeps the names, an enum goes to snake case.
#[derive(FromMeta, Debug, PartialEq)]
struct RawNoneS {
    r#type_name: bool,
    r#loop: bool,
}

#[derive(FromMeta, Debug, PartialEq)]
enum RawNoneE {
    r#TypeName,
    r#Loop,
}

/// Reads the raw names of one rule: `field` and `word` are the two fields' keywords,
/// `unit` and `other` the variants' names. Each is also read with `r#` before it, and
/// the suggestions and the missing-field message never show the `r#`.
fn check_raw_rule<S, E>(field: &str, word: &str, unit: &str, other: &str)
where
    S: FromMeta + std::fmt::Debug,
    E: FromMeta + std::fmt::Debug,
{
    let misspelt = format!("{word}x");
    assert_errors::<S>(
        &format!("#[opts({misspelt})]"),
        &[
            (
                &format!("Unknown field: `{misspelt}`. Did you mean `{word}`?"),
                Some((&misspelt, 0)),
            ),
            (&format!("Missing field `{field}`"), Some(("opts", 0))),
            (&format!("Missing field `{word}`"), Some(("opts", 0))),
        ],
    );
    // A kebab-case keyword is no path, so only its missing-field message shows it.
    if !field.contains('-') {
        for source in [
            format!("#[opts({field}, {word})]"),
            format!("#[opts(r#{field}, r#{word})]"),
        ] {
            super::read_str::<S>(&source).unwrap_or_else(|e| panic!("{source}: {e}"));
        }
        assert_errors::<S>(
            &format!("#[opts({field}, {word}, r#{word})]"),
            &[(&format!("Duplicate field `r#{word}`"), Some(("r#", 0)))],
        );
    }
    for name in [unit, other] {
        for text in [name.to_owned(), format!("r#{name}")] {
            let source = format!("#[mode = \"{text}\"]");
            super::read_str::<E>(&source).unwrap_or_else(|e| panic!("{source}: {e}"));
        }
    }
    let source = format!("#[mode = \"{unit}x\"]");
    assert_errors::<E>(
        &source,
        &[(
            &format!("Unknown literal value `{unit}x`. Did you mean `{unit}`?"),
            Some(("\"", 0)),
        )],
    );
}

#[test]
fn raw_identifiers_lose_their_prefix_before_each_rule() {
    check_raw_rule::<RawNoneS, RawNoneE>("type_name", "loop", "type_name", "loop");
    check_raw_rule::<RawLowerS, RawLowerE>("type_name", "loop", "typename", "loop");
    check_raw_rule::<RawPascalS, RawPascalE>("TypeName", "Loop", "TypeName", "Loop");
    check_raw_rule::<RawCamelS, RawCamelE>("typeName", "loop", "typeName", "loop");
    check_raw_rule::<RawSnakeS, RawSnakeE>("type_name", "loop", "type_name", "loop");
    check_raw_rule::<RawScreamS, RawScreamE>("TYPE_NAME", "LOOP", "TYPE_NAME", "LOOP");
    check_raw_rule::<RawKebabS, RawKebabE>("type-name", "loop", "type-name", "loop");
}

/// A field renamed to a raw spelling is read, and suggested, under that text alone.
#[derive(FromMeta, Debug, PartialEq)]
struct RenamedRaw {
    #[quorbet(rename = "r#type")]
    r#type: u8,
}

#[test]
fn a_rename_keeps_its_raw_spelling() {
    assert_eq!(
        super::read_str::<RenamedRaw>("#[opts(r#type = 1)]").unwrap(),
        RenamedRaw { r#type: 1 }
    );
    assert_errors::<RenamedRaw>(
        "#[opts(type = 1)]",
        &[
            (
                "Unknown field: `type`. Did you mean `r#type`?",
                Some(("type", 0)),
            ),
            ("Missing field `r#type`", Some(("opts", 0))),
        ],
    );
}

#[test]
fn renamed_struct_variant_reads_its_value() {
    assert_eq!(
        read::<CamelE>(parse_quote!(#[mode(bazQux(maxLen = 3))])).unwrap(),
        CamelE::BazQux { max_len: 3 }
    );
}

#[derive(FromMeta, Debug, PartialEq)]
#[quorbet(map = "Mapped::normalise")]
struct Mapped {
    a: u8,
}

impl Mapped {
    fn normalise(self) -> Self {
        Mapped { a: self.a * 10 }
    }
}

#[derive(FromMeta, Debug, PartialEq)]
#[quorbet(and_then = "Range::validate")]
struct Range {
    lo: u8,
    hi: u8,
}

impl Range {
    fn validate(self) -> Result<Self> {
        if self.lo > self.hi {
            Err(Error::custom("lo must not exceed hi"))
        } else {
            Ok(self)
        }
    }
}

#[test]
fn item_map_and_and_then() {
    assert_eq!(
        read::<Mapped>(parse_quote!(#[opts(a = 2)])).unwrap(),
        Mapped { a: 20 }
    );
    assert_eq!(
        read::<Range>(parse_quote!(#[opts(lo = 1, hi = 2)])).unwrap(),
        Range { lo: 1, hi: 2 }
    );
    // The whole argument is the only node that knows a span for the item's own error.
    assert_errors::<Range>(
        "#[opts(lo = 2, hi = 1)]",
        &[("lo must not exceed hi", Some(("opts", 0)))],
    );
    // Field errors return before the transform runs.
    assert_errors::<Range>(
        "#[opts(lo = 2)]",
        &[("Missing field `hi`", Some(("opts", 0)))],
    );
}

/// Reads a string for any `T`, whether or not `T` converts.
#[derive(Debug, PartialEq)]
struct Wrapper<T>(String, PhantomData<T>);

impl<T> FromMeta for Wrapper<T> {
    fn from_string(value: &str) -> Result<Self> {
        Ok(Wrapper(value.into(), PhantomData))
    }
}

/// With `bound`, the given predicates replace the automatic `T: FromMeta`, so the
/// parser exists for a `T` that has no conversion.
#[derive(FromMeta, Debug, PartialEq)]
#[quorbet(bound = "Wrapper<T>: ::quorbet::FromMeta")]
struct Bounded<T> {
    w: Wrapper<T>,
}

#[test]
fn bound_replaces_the_automatic_bounds() {
    let read: Bounded<NotMeta> = read(parse_quote!(#[opts(w = "x")])).unwrap();
    assert_eq!(read.w, Wrapper("x".into(), PhantomData));
}

#[derive(FromMeta, Debug, PartialEq)]
#[quorbet(allow_unknown_fields)]
struct Lenient {
    a: u8,
}

#[derive(FromMeta, Debug, PartialEq)]
#[quorbet(allow_unknown_fields)]
enum LenientMode {
    Tuned { level: u8 },
}

#[test]
fn allow_unknown_fields_ignores_unknown_keywords() {
    assert_eq!(
        read::<Lenient>(parse_quote!(#[opts(zz = 1, a = 2, q(x), r::s)])).unwrap(),
        Lenient { a: 2 }
    );
    assert_eq!(
        read::<LenientMode>(parse_quote!(#[mode(tuned(zz, level = 1))])).unwrap(),
        LenientMode::Tuned { level: 1 }
    );
    // Known fields are still checked, and variants are still matched strictly.
    assert_errors::<Lenient>(
        "#[opts(zz, a = 1, a = 2)]",
        &[("Duplicate field `a`", Some(("a", 1)))],
    );
    assert_errors::<LenientMode>(
        "#[mode(tunde(level = 1))]",
        &[(
            "Unknown field: `tunde`. Did you mean `tuned`?",
            Some(("tunde", 0)),
        )],
    );
}
