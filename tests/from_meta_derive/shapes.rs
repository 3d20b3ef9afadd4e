//! The input shapes of the derive: unit and newtype structs, enums, generics, and
//! derived types nested in one another.

use std::marker::PhantomData;

use quorbet::FromMeta;
use syn::parse_quote;

use super::{assert_errors, read, NotMeta};

#[derive(FromMeta, Debug, PartialEq)]
struct Marker;

#[derive(FromMeta, Debug, PartialEq)]
struct Label(String);

#[derive(FromMeta, Debug, PartialEq)]
pub(super) struct Inner {
    pub(super) a: u8,
}

/// A newtype delegates every form to its field's type, a derived one included.
#[derive(FromMeta, Debug, PartialEq)]
struct Wrapped(Inner);

#[derive(FromMeta, Debug, PartialEq)]
pub(super) enum Mode {
    Fast,
    IOError,
    Tuned {
        level: String,
    },
    Deep {
        #[quorbet(default)]
        depth: u8,
        #[quorbet(skip)]
        hidden: u8,
        #[quorbet(multiple, rename = "t")]
        tags: Vec<String>,
    },
    Label(String),
    #[quorbet(rename = "s")]
    Slow,
    // The parser never produces a skipped variant.
    #[allow(dead_code)]
    #[quorbet(skip)]
    Gone,
}

#[derive(FromMeta, Debug, PartialEq)]
enum Never {}

#[test]
fn unit_struct_reads_a_word() {
    assert_eq!(read::<Marker>(parse_quote!(#[marker])).unwrap(), Marker);
    assert_errors::<Marker>(
        "#[marker(x)]",
        &[("Unexpected meta-item format `list`", Some(("marker", 0)))],
    );
    assert_errors::<Marker>(
        r#"#[marker = "x"]"#,
        &[("Unexpected literal type `string`", Some(("\"x\"", 0)))],
    );
}

#[test]
fn newtype_struct_delegates() {
    assert_eq!(
        read::<Label>(parse_quote!(#[label = "x"])).unwrap(),
        Label("x".into())
    );
    assert_eq!(
        read::<Wrapped>(parse_quote!(#[w(a = 1)])).unwrap(),
        Wrapped(Inner { a: 1 })
    );
    assert_errors::<Label>(
        "#[label]",
        &[("Unexpected meta-item format `word`", Some(("label", 0)))],
    );
    assert_errors::<Wrapped>(
        "#[w(b = 1)]",
        &[
            ("Unknown field: `b`", Some(("b", 0))),
            ("Missing field `a`", Some(("w", 0))),
        ],
    );
}

/// Reads only a list, by hand: the trait's defaults refuse every other form.
#[derive(Debug)]
struct ListByHand;

impl FromMeta for ListByHand {
    fn from_list(_: &[quorbet::syntax::NestedNode]) -> quorbet::Result<Self> {
        Err(quorbet::Error::missing_field("a"))
    }
}

/// Each leaf's display and the line and column its span starts at.
fn leaves<T>(read: quorbet::Result<T>) -> Vec<(String, Option<(usize, usize)>)> {
    let Err(error) = read else {
        panic!("expected errors")
    };
    let starts = |leaf: &quorbet::Error| {
        leaf.has_span()
            .then(|| (leaf.span().start().line, leaf.span().start().column))
    };
    error
        .flatten()
        .into_iter()
        .map(|leaf| (leaf.to_string(), starts(&leaf)))
        .collect()
}

#[test]
fn a_named_struct_refuses_other_forms_as_the_defaults_do() {
    // A struct's own missing field is spanned at its list, as a lone error of a list
    // read by the defaults is; every other form gets the defaults' message and span.
    for source in [
        "#[w()]",
        "#[w]",
        r#"#[w = "x"]"#,
        "#[w = -1]",
        "#[w = a + b]",
        "#[w = [1]]",
    ] {
        assert_eq!(
            leaves(super::read_str::<Inner>(source)),
            leaves(super::read_str::<ListByHand>(source)),
            "{source}"
        );
    }
}

#[test]
fn enum_reads_a_string_or_a_one_item_list() {
    let cases: &[(syn::Attribute, Mode)] = &[
        (parse_quote!(#[mode = "fast"]), Mode::Fast),
        (parse_quote!(#[mode = "i_o_error"]), Mode::IOError),
        (parse_quote!(#[mode = "s"]), Mode::Slow),
        (
            parse_quote!(#[mode(tuned(level = "high"))]),
            Mode::Tuned {
                level: "high".into(),
            },
        ),
        (
            parse_quote!(#[mode(deep(t = "a", t = "b"))]),
            Mode::Deep {
                depth: 0,
                hidden: 0,
                tags: vec!["a".into(), "b".into()],
            },
        ),
        (parse_quote!(#[mode(label = "x")]), Mode::Label("x".into())),
    ];
    for (attr, expected) in cases {
        assert_eq!(&read::<Mode>(attr.clone()).unwrap(), expected);
    }
}

#[test]
fn enum_errors() {
    let cases: &[(&str, &[super::Leaf])] = &[
        (
            "#[mode()]",
            &[("Too few items: Expected at least 1", Some(("mode", 0)))],
        ),
        (
            "#[mode(fast, s)]",
            &[("Too many items: Expected no more than 1", Some(("mode", 0)))],
        ),
        (
            r#"#[mode("fast")]"#,
            &[("Unexpected meta-item format `literal`", Some(("mode", 0)))],
        ),
        // A variant with data has no string form, a unit variant no list form.
        (
            r#"#[mode = "tuned"]"#,
            &[("Unexpected meta-item format `literal`", Some(("\"", 0)))],
        ),
        (
            "#[mode(fast)]",
            &[("Unexpected meta-item format `list`", Some(("mode", 0)))],
        ),
        (
            "#[mode(tuned)]",
            &[("Unexpected meta-item format `non-list`", Some(("mode", 0)))],
        ),
        (
            r#"#[mode(tuned = "x")]"#,
            &[("Unexpected meta-item format `non-list`", Some(("mode", 0)))],
        ),
        (
            r#"#[mode = "other"]"#,
            &[("Unknown literal value `other`", Some(("\"", 0)))],
        ),
        (
            "#[mode(tunde(level = 1))]",
            &[(
                "Unknown field: `tunde`. Did you mean `tuned`?",
                Some(("tunde", 0)),
            )],
        ),
        // A renamed variant is not known under its own name; a skipped one is
        // listed among the alternatives but never read.
        (
            r#"#[mode = "slow"]"#,
            &[("Unknown literal value `slow`", Some(("\"", 0)))],
        ),
        (
            r#"#[mode = "gone"]"#,
            &[("Unknown literal value `gone`", Some(("\"", 0)))],
        ),
        (
            "#[mode(gone)]",
            &[("Unknown field: `gone`", Some(("gone", 0)))],
        ),
        // Errors inside a variant are located at the variant's name.
        (
            "#[mode(tuned())]",
            &[("Missing field `level` at tuned", Some(("tuned", 0)))],
        ),
        (
            "#[mode(tuned(level = 1, x = 2))]",
            &[
                (
                    "Unexpected literal type `int` at tuned/level",
                    Some(("1", 0)),
                ),
                ("Unknown field: `x` at tuned", Some(("x", 0))),
            ],
        ),
        // Field options apply inside a variant as in a struct.
        (
            r#"#[mode(deep(t = "a", t = 2, hidden = 1, depth = 1, depth = 2))]"#,
            &[
                ("Unexpected literal type `int` at deep/t[1]", Some(("2", 0))),
                ("Unknown field: `hidden` at deep", Some(("hidden", 0))),
                ("Duplicate field `depth` at deep", Some(("depth", 1))),
            ],
        ),
        (
            "#[mode(label = 1)]",
            &[("Unexpected literal type `int` at label", Some(("1", 0)))],
        ),
    ];
    for (source, expected) in cases {
        assert_errors::<Mode>(source, expected);
    }
    // An enum without variants has no alternatives to offer.
    assert_errors::<Never>(
        r#"#[never = "x"]"#,
        &[("Unknown literal value `x`", Some(("\"", 0)))],
    );
    assert_errors::<Never>("#[never(x)]", &[("Unknown field: `x`", Some(("x", 0)))]);
}

#[test]
fn struct_variant_error_locations() {
    let error = super::read_str::<Mode>("#[mode(tuned(level = 1))]").unwrap_err();
    assert_eq!(error.locations(), ["tuned", "level"]);
}

#[derive(FromMeta, Debug, PartialEq)]
struct Gen<T> {
    a: T,
}

#[derive(FromMeta, Debug, PartialEq)]
struct Where<T>
where
    T: Clone + Default,
{
    #[quorbet(default)]
    a: T,
}

#[derive(FromMeta, Debug, PartialEq)]
struct Params<'a, T, const N: usize> {
    #[quorbet(skip)]
    r: Option<&'a [T; N]>,
    t: T,
}

#[derive(FromMeta, Debug, PartialEq)]
struct Defaulted<T = String> {
    a: T,
}

/// `U` appears only in a skipped field or a skipped variant, so it gets no bound and
/// may be a type without a conversion.
#[derive(FromMeta, Debug, PartialEq)]
struct SkipsParam<T, U> {
    t: T,
    #[quorbet(skip)]
    u: PhantomData<U>,
}

#[derive(FromMeta, Debug, PartialEq)]
enum GenMode<T, U> {
    Plain(T),
    Inside {
        t: T,
    },
    #[allow(dead_code)]
    #[quorbet(skip)]
    Never(U),
}

#[test]
fn generics_get_automatic_bounds() {
    assert_eq!(
        read::<Gen<String>>(parse_quote!(#[opts(a = "x")])).unwrap(),
        Gen { a: "x".to_string() }
    );
    assert_eq!(
        read::<Gen<bool>>(parse_quote!(#[opts(a)])).unwrap(),
        Gen { a: true }
    );
    assert_errors::<Gen<bool>>(
        r#"#[opts(a = "on")]"#,
        &[("Unknown literal value `on` at a", Some(("\"on\"", 0)))],
    );
    assert_eq!(
        read::<Where<String>>(parse_quote!(#[opts()])).unwrap(),
        Where { a: String::new() }
    );
    assert_eq!(
        read::<Defaulted>(parse_quote!(#[opts(a = "d")])).unwrap(),
        Defaulted { a: "d".to_string() }
    );
    assert_eq!(
        read::<Params<'static, u8, 3>>(parse_quote!(#[opts(t = 1)])).unwrap(),
        Params { r: None, t: 1 }
    );
    assert_eq!(
        read::<SkipsParam<u8, NotMeta>>(parse_quote!(#[opts(t = 1)])).unwrap(),
        SkipsParam {
            t: 1,
            u: PhantomData
        }
    );
    assert_eq!(
        read::<GenMode<u8, NotMeta>>(parse_quote!(#[mode(inside(t = 2))])).unwrap(),
        GenMode::Inside { t: 2 }
    );
    assert_eq!(
        read::<GenMode<u8, NotMeta>>(parse_quote!(#[mode(plain = 3)])).unwrap(),
        GenMode::Plain(3)
    );
}

#[derive(FromMeta, Debug, PartialEq)]
struct Outer {
    inner: Inner,
    #[quorbet(default)]
    mode: Option<Mode>,
    #[quorbet(default)]
    marker: Option<Marker>,
    #[quorbet(multiple)]
    items: Vec<Inner>,
}

/// A type may hold itself through a box.
#[derive(FromMeta, Debug, PartialEq)]
struct Tree {
    n: u8,
    #[quorbet(default)]
    child: Option<Box<Tree>>,
}

#[test]
fn nested_derived_types() {
    assert_eq!(
        read::<Tree>(parse_quote!(#[tree(n = 1, child(n = 2))])).unwrap(),
        Tree {
            n: 1,
            child: Some(Box::new(Tree { n: 2, child: None })),
        }
    );
    assert_eq!(
        read::<Outer>(parse_quote!(#[outer(
            inner(a = 1), mode(tuned(level = "l")), marker, items(a = 2), items(a = 3)
        )]))
        .unwrap(),
        Outer {
            inner: Inner { a: 1 },
            mode: Some(Mode::Tuned { level: "l".into() }),
            marker: Some(Marker),
            items: vec![Inner { a: 2 }, Inner { a: 3 }],
        }
    );
    assert_eq!(
        read::<Outer>(parse_quote!(#[outer(inner(a = 1))])).unwrap(),
        Outer {
            inner: Inner { a: 1 },
            mode: None,
            marker: None,
            items: vec![],
        }
    );
    assert_errors::<Outer>(
        r#"#[outer(inner(a = "x"), mode = "fats", items(a = 1), items(b = 1), items)]"#,
        &[
            (
                "Unexpected literal type `string` at inner/a",
                Some(("\"x\"", 0)),
            ),
            (
                "Unknown literal value `fats`. Did you mean `fast`? at mode",
                Some(("\"fats\"", 0)),
            ),
            ("Unknown field: `b` at items[1]", Some(("b", 0))),
            ("Missing field `a` at items[1]", Some(("items", 1))),
            (
                "Unexpected meta-item format `word` at items[1]",
                Some(("items", 2)),
            ),
        ],
    );
}

/// Generated code names standard items and the runtime by absolute paths, so a
/// user's own items of the same names change nothing.
mod shadowed {
    #![allow(dead_code)]

    use syn::parse_quote;

    use super::read;

    mod quorbet {}
    struct Ok;
    struct Err;
    struct Some;
    struct Option;
    struct Vec;
    struct Default;
    struct Result;
    struct Error;
    trait FromMeta {}

    #[derive(::quorbet::FromMeta, Debug, PartialEq)]
    #[quorbet(default)]
    struct Opts {
        a: u8,
        #[quorbet(multiple)]
        list: std::vec::Vec<u8>,
        kind: Kind,
    }

    impl std::default::Default for Opts {
        fn default() -> Self {
            Opts {
                a: 1,
                list: std::vec::Vec::new(),
                kind: Kind::Unit,
            }
        }
    }

    #[derive(::quorbet::FromMeta, Debug, PartialEq)]
    enum Kind {
        Unit,
        Data { x: u8 },
        New(u8),
    }

    #[test]
    fn shadowed_names_do_not_reach_generated_code() {
        let opts: Opts = read(parse_quote!(#[opts(list = 2, kind(data(x = 3)))])).unwrap();
        assert_eq!(
            opts,
            Opts {
                a: 1,
                list: vec![2],
                kind: Kind::Data { x: 3 },
            }
        );
        let kind: Kind = read(parse_quote!(#[kind(new = 4)])).unwrap();
        assert_eq!(kind, Kind::New(4));
        assert_eq!(
            read::<Kind>(parse_quote!(#[kind = "unit"])).unwrap(),
            Kind::Unit
        );
    }
}
