//! `supports(...)` on `FromDeriveInput` and `FromVariant` receivers: each shape accepted
//! or rejected by name, and a rejection returned alone.

use quorbet::error::ErrorKind;
use quorbet::{FromDeriveInput, FromVariant, Result};

use super::{assert_errors, input, variant};

/// "ok", or the name of the rejected shape; any other error fails the test.
fn outcome<T>(read: Result<T>) -> String {
    match read {
        Ok(_) => "ok".to_owned(),
        Err(error) => match error.kind() {
            ErrorKind::UnsupportedShape(shape) if !error.has_span() => shape.clone(),
            _ => panic!("not a shape error: {error}"),
        },
    }
}

macro_rules! input_receivers {
    ($($name:ident: $($supports:meta),*;)*) => {$(
        #[derive(FromDeriveInput)]
        #[quorbet(attributes(my), $($supports),*)]
        struct $name {
            #[quorbet(default)]
            _n: u8,
        }
    )*};
}

input_receivers! {
    NamedOnly: supports(struct_named);
    TupleOnly: supports(struct_tuple);
    EnumsAndUnit: supports(enum_any, struct_unit);
    UnitVariants: supports(enum_newtype, enum_unit, struct_any);
    Anything: supports(any);
    Replaced: supports(struct_any), supports(enum_any);
    Prefixed: supports(enum_enum_named, struct_named::x);
}

fn shape<T: FromDeriveInput>(source: &str) -> String {
    outcome(T::from_derive_input(&input(source)))
}

#[test]
fn supports_on_a_derive_input() {
    let receivers: [fn(&str) -> String; 7] = [
        shape::<NamedOnly>,
        shape::<TupleOnly>,
        shape::<EnumsAndUnit>,
        shape::<UnitVariants>,
        shape::<Anything>,
        shape::<Replaced>,
        shape::<Prefixed>,
    ];
    let cases: &[(&str, [&str; 7])] = &[
        (
            "struct S { a: u8 }",
            ["ok", "named", "named", "ok", "ok", "struct", "ok"],
        ),
        (
            "struct S {}",
            ["ok", "named", "named", "ok", "ok", "struct", "ok"],
        ),
        (
            "struct S(u8);",
            [
                "newtype", "newtype", "newtype", "ok", "ok", "struct", "newtype",
            ],
        ),
        (
            "struct S(u8, u8);",
            ["tuple", "ok", "tuple", "ok", "ok", "struct", "tuple"],
        ),
        (
            "struct S();",
            ["tuple", "ok", "tuple", "ok", "ok", "struct", "tuple"],
        ),
        (
            "struct S;",
            ["unit", "unit", "ok", "ok", "ok", "struct", "unit"],
        ),
        // An enum without variants has no variant to reject.
        ("enum E {}", ["ok"; 7]),
        (
            "enum E { A, B(u8) }",
            ["enum", "enum", "ok", "ok", "ok", "ok", "unit"],
        ),
        // The first rejected variant decides.
        (
            "enum E { A { x: u8 }, B(u8, u8) }",
            ["enum", "enum", "ok", "named", "ok", "ok", "tuple"],
        ),
        (
            "union U { a: u8 }",
            ["union", "union", "union", "union", "ok", "union", "union"],
        ),
    ];
    for (source, expected) in cases {
        let seen: Vec<String> = receivers.iter().map(|read| read(source)).collect();
        assert_eq!(seen, expected, "{source}");
    }
}

#[derive(FromDeriveInput)]
#[quorbet(attributes(my), supports(struct_named))]
struct Strict {
    n: u8,
}

#[derive(Debug, quorbet::FromField)]
#[quorbet(attributes(my))]
struct StrictField {
    #[quorbet(default)]
    skip: bool,
}

#[derive(Debug, FromDeriveInput)]
#[quorbet(attributes(my), supports(struct_named))]
struct StrictBody {
    #[quorbet(default)]
    n: u8,
    data: quorbet::ast::Data<(), StrictField>,
}

#[test]
fn a_body_of_a_rejected_shape_is_not_read() {
    // Its errors would restate the mismatch: a union is not also "not supported".
    let cases: &[(&str, &[super::Leaf])] = &[
        (
            "#[my(zz)] union U { a: u8 }",
            &[
                ("Unknown field: `zz`", Some(("zz", 0))),
                ("Unsupported shape `union`", None),
            ],
        ),
        (
            "struct S(#[my(skip = 1)] u8);",
            &[("Unsupported shape `newtype`", None)],
        ),
        // A body of a shape it takes is read, its errors beside the item's.
        (
            "#[my(zz)] struct S { #[my(skip = 1)] a: u8 }",
            &[
                ("Unknown field: `zz`", Some(("zz", 0))),
                ("Unexpected literal type `int` at a/skip", Some(("1", 0))),
            ],
        ),
    ];
    for (source, expected) in cases {
        assert_errors(
            source,
            StrictBody::from_derive_input(&input(source)),
            expected,
        );
    }
    let source = "#[my(n = 1)] struct S { #[my(skip)] a: u8 }";
    let read = StrictBody::from_derive_input(&input(source)).unwrap();
    let fields = read.data.take_struct().unwrap().fields;
    assert_eq!((read.n, fields.len(), fields[0].skip), (1, 1, true));
}

#[test]
fn a_rejected_input_shape_comes_with_the_attribute_errors() {
    let source = "#[my(zz)] enum E { A }";
    assert_errors(
        source,
        Strict::from_derive_input(&input(source)),
        &[
            ("Unknown field: `zz`", Some(("zz", 0))),
            ("Missing field `n`", Some(("#", 0))),
            ("Unsupported shape `enum`", None),
        ],
    );
    let source = "#[my(zz)] struct S {}";
    assert_errors(
        source,
        Strict::from_derive_input(&input(source)),
        &[
            ("Unknown field: `zz`", Some(("zz", 0))),
            ("Missing field `n`", Some(("#", 0))),
        ],
    );
    let read = Strict::from_derive_input(&input("#[my(n = 2)] struct S {}")).unwrap();
    assert_eq!(read.n, 2);
}

macro_rules! variant_receivers {
    ($($name:ident: $($supports:meta),*;)*) => {$(
        #[derive(FromVariant)]
        #[quorbet(attributes(my), $($supports),*)]
        struct $name {
            #[quorbet(default)]
            _n: u8,
        }
    )*};
}

variant_receivers! {
    Newtype: supports(newtype);
    UnitOrNamed: supports(unit, named);
    Nothing: supports();
    SecondWins: supports(unit), supports(tuple);
    AnyVariant: supports(any);
}

fn variant_shape<T: FromVariant>(source: &str) -> String {
    outcome(T::from_variant(&variant(source)))
}

#[test]
fn supports_on_a_variant() {
    let receivers: [fn(&str) -> String; 5] = [
        variant_shape::<Newtype>,
        variant_shape::<UnitOrNamed>,
        variant_shape::<Nothing>,
        variant_shape::<SecondWins>,
        variant_shape::<AnyVariant>,
    ];
    let cases: &[(&str, [&str; 5])] = &[
        ("A", ["unit", "ok", "", "unit", "ok"]),
        ("A(u8)", ["ok", "newtype", "", "newtype", "ok"]),
        ("A(u8, u8)", ["tuple", "tuple", "", "ok", "ok"]),
        ("A()", ["tuple", "tuple", "", "ok", "ok"]),
        ("A { x: u8 }", ["named", "ok", "", "named", "ok"]),
        ("A {}", ["named", "ok", "", "named", "ok"]),
        ("A = 1", ["unit", "ok", "", "unit", "ok"]),
    ];
    for (source, expected) in cases {
        let seen: Vec<String> = receivers.iter().map(|read| read(source)).collect();
        assert_eq!(seen, expected, "{source}");
    }
}

#[derive(FromVariant)]
#[quorbet(attributes(my), supports(newtype))]
struct StrictVariant {
    n: u8,
}

#[test]
fn a_rejected_variant_shape_comes_with_the_attribute_errors() {
    let source = "#[my(zz)] A(u8, u8)";
    assert_errors(
        source,
        StrictVariant::from_variant(&variant(source)),
        &[
            ("Unknown field: `zz`", Some(("zz", 0))),
            ("Missing field `n`", Some(("#", 0))),
            ("Unsupported shape `tuple`", None),
        ],
    );
    let source = "#[my(n = 1)] A(u8)";
    assert_eq!(StrictVariant::from_variant(&variant(source)).unwrap().n, 1);
}
