//! Field options of a derived struct: rename, default, with, skip, map, and_then and
//! multiple, next to plain required fields.

use quorbet::syntax::MetaNode;
use quorbet::{Error, FromMeta, Result};
use syn::parse_quote;

use super::{assert_errors, read};

#[derive(FromMeta, Debug, PartialEq)]
struct Fields {
    plain: String,
    #[quorbet(rename = "alias")]
    renamed: bool,
    #[quorbet(default)]
    by_trait: u8,
    #[quorbet(default = "seven")]
    by_path: u8,
    #[quorbet(default, with = "shout")]
    with_fn: String,
    #[quorbet(skip)]
    skipped: Vec<u8>,
    #[quorbet(default, map = "double")]
    mapped: u8,
    #[quorbet(default, and_then = "nonzero")]
    checked: u8,
    #[quorbet(multiple)]
    names: Vec<String>,
    #[quorbet(multiple, default = "two_tags")]
    tags: Vec<u8>,
    #[quorbet(default)]
    maybe: Option<u8>,
}

fn seven() -> u8 {
    7
}

fn shout(item: &MetaNode) -> Result<String> {
    String::from_meta(item).map(|text| text.to_uppercase())
}

fn double(value: u8) -> u8 {
    value * 2
}

fn nonzero(value: u8) -> Result<u8> {
    if value == 0 {
        Err(Error::custom("must not be zero"))
    } else {
        Ok(value)
    }
}

fn two_tags() -> Vec<u8> {
    vec![1, 2]
}

#[test]
fn every_field_option_given() {
    let fields: Fields = read(parse_quote!(#[opts(
        plain = "p", alias, by_trait = 3, by_path = 4, with_fn = "loud",
        mapped = 5, checked = 6, names = "a", names = "b", tags = 9, maybe = 0
    )]))
    .unwrap();
    assert_eq!(
        fields,
        Fields {
            plain: "p".into(),
            renamed: true,
            by_trait: 3,
            by_path: 4,
            with_fn: "LOUD".into(),
            skipped: vec![],
            mapped: 10,
            checked: 6,
            names: vec!["a".into(), "b".into()],
            tags: vec![9],
            maybe: Some(0),
        }
    );
}

#[test]
fn absent_fields_take_their_defaults() {
    let fields: Fields = read(parse_quote!(#[opts(plain = "p", alias = false)])).unwrap();
    assert_eq!(
        fields,
        Fields {
            plain: "p".into(),
            renamed: false,
            by_trait: 0,
            by_path: 7,
            with_fn: String::new(),
            skipped: vec![],
            mapped: 0,
            checked: 0,
            names: vec![],
            tags: vec![1, 2],
            maybe: None,
        }
    );
}

#[test]
fn literal_items_are_refused_and_order_does_not_matter() {
    let fields: Fields = read(parse_quote!(#[opts(alias, plain = "p")])).unwrap();
    assert_eq!((fields.plain.as_str(), fields.renamed), ("p", true));
    // Each literal is an error at itself; the keywords around it are still read, so
    // nothing is missing.
    assert_errors::<Fields>(
        r#"#[opts("x", alias, 3, plain = "p")]"#,
        &[
            ("Unexpected meta-item format `literal`", Some(("\"x\"", 0))),
            ("Unexpected meta-item format `literal`", Some(("3", 0))),
        ],
    );
}

#[test]
fn field_option_errors() {
    const MISSING: &str = "Missing field `alias`";
    let cases: &[(&str, &[super::Leaf])] = &[
        // Required fields are reported under their name in the attribute.
        (
            "#[opts()]",
            &[
                ("Missing field `plain`", Some(("opts", 0))),
                (MISSING, Some(("opts", 0))),
            ],
        ),
        // A skipped field has no keyword; it is among the alternatives generated
        // code passes, but the keyword itself is never suggested back.
        (
            r#"#[opts(plain = "p", alias, skipped = 1)]"#,
            &[("Unknown field: `skipped`", Some(("skipped", 0)))],
        ),
        // A renamed field is not read under its identifier.
        (
            r#"#[opts(plain = "p", alias, renamed)]"#,
            &[("Unknown field: `renamed`", Some(("renamed", 0)))],
        ),
        // The error of `and_then` is spanned at the item and located at the field.
        (
            r#"#[opts(plain = "p", alias, checked = 0)]"#,
            &[("must not be zero at checked", Some(("checked", 0)))],
        ),
        // `map` runs only on a converted value.
        (
            r#"#[opts(plain = "p", alias, mapped = "x")]"#,
            &[(
                "Unexpected literal type `string` at mapped",
                Some(("\"x\"", 0)),
            )],
        ),
        // A `with` function's error is located at the field too.
        (
            r#"#[opts(plain = "p", alias, with_fn)]"#,
            &[(
                "Unexpected meta-item format `word` at with_fn",
                Some(("with_fn", 0)),
            )],
        ),
        // `multiple` indexes by the values collected so far: failures do not count.
        (
            r#"#[opts(plain = "p", alias, names = "a", names = 2, names = "b", names = 3)]"#,
            &[
                ("Unexpected literal type `int` at names[1]", Some(("2", 0))),
                ("Unexpected literal type `int` at names[2]", Some(("3", 0))),
            ],
        ),
        // An optional field still converts its argument when given.
        (
            r#"#[opts(plain = "p", alias, maybe = "x")]"#,
            &[(
                "Unexpected literal type `string` at maybe",
                Some(("\"x\"", 0)),
            )],
        ),
    ];
    for (source, expected) in cases {
        assert_errors::<Fields>(source, expected);
    }
}

#[test]
fn multiple_error_locations_are_separate_entries() {
    let error = super::read_str::<Fields>(
        r#"#[opts(plain = "p", alias, names = "a", names = "b", names(x))]"#,
    )
    .unwrap_err();
    assert_eq!(error.locations(), ["names[2]"]);
}

/// An optional field without `default` is required like any other.
#[derive(FromMeta, Debug, PartialEq)]
struct Optional {
    a: Option<u8>,
}

#[test]
fn option_without_default_is_required() {
    assert_errors::<Optional>("#[opts()]", &[("Missing field `a`", Some(("opts", 0)))]);
    assert_eq!(
        read::<Optional>(parse_quote!(#[opts(a = 1)])).unwrap(),
        Optional { a: Some(1) }
    );
}

/// A raw identifier is matched under its name, and under its text with the `r#`.
#[derive(FromMeta, Debug, PartialEq)]
struct Raw {
    r#type: String,
}

#[test]
fn raw_identifier_field() {
    assert_eq!(
        read::<Raw>(parse_quote!(#[opts(type = "t")])).unwrap(),
        Raw { r#type: "t".into() }
    );
    assert_eq!(
        read::<Raw>(parse_quote!(#[opts(r#type = "t")])).unwrap(),
        Raw { r#type: "t".into() }
    );
    assert_errors::<Raw>(
        "#[opts()]",
        &[("Missing field `type`", Some(("opts", 0)))],
    );
}
