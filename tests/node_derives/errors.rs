//! Errors of the attribute walk: every named attribute read into the same fields,
//! problems gathered across attributes in source order, each with its span.

use quorbet::FromDeriveInput;

use super::{assert_errors, input};

#[derive(FromDeriveInput)]
#[quorbet(attributes(my, also))]
struct Opts {
    name: String,
    #[quorbet(default)]
    level: u8,
    #[quorbet(default)]
    verbose: bool,
}

#[test]
fn attribute_errors_are_gathered() {
    let cases: &[(&str, &[super::Leaf])] = &[
        (
            r#"#[my(nmae = "a")] struct S;"#,
            &[
                (
                    "Unknown field: `nmae`. Did you mean `name`?",
                    Some(("nmae", 0)),
                ),
                ("Missing field `name`", Some(("#", 0))),
            ],
        ),
        // Two attributes fill the same fields: the second `name` is a duplicate,
        // and the rest of that attribute is still read.
        (
            r#"#[my(name = "a")] #[also(name = "b", level = "x")] struct S;"#,
            &[
                ("Duplicate field `name`", Some(("name", 1))),
                (
                    "Unexpected literal type `string` at level",
                    Some(("\"x\"", 0)),
                ),
            ],
        ),
        // With no attribute read, a missing field is reported at the node's name.
        ("struct S;", &[("Missing field `name`", Some(("S", 0)))]),
        // The list form is read, a bare word as an empty list; a name-value is
        // spanned at the whole attribute.
        (
            "#[my] struct S;",
            &[("Missing field `name`", Some(("#", 0)))],
        ),
        (
            r#"#[also = "x"] #[my(name = "a")] struct S;"#,
            &[("Unexpected meta-item format `name-value`", Some(("#", 0)))],
        ),
        // Names match whole paths: `x::my` is not `my`.
        (
            r#"#[x::my(name = "a")] struct S;"#,
            &[("Missing field `name`", Some(("S", 0)))],
        ),
        // Errors of several attributes in source order; a failed conversion counts
        // as given, so `name` is not missing.
        (
            r#"#[my(level = "x", zz)] #[other(name)] #[also(verbose = 1, name = 2)] struct S;"#,
            &[
                (
                    "Unexpected literal type `string` at level",
                    Some(("\"x\"", 0)),
                ),
                ("Unknown field: `zz`", Some(("zz", 0))),
                ("Unexpected literal type `int` at verbose", Some(("1", 0))),
                ("Unexpected literal type `int` at name", Some(("2", 0))),
            ],
        ),
    ];
    for (source, expected) in cases {
        assert_errors(source, Opts::from_derive_input(&input(source)), expected);
    }
}

#[test]
fn empty_lists_are_skipped_and_literals_refused() {
    let read = Opts::from_derive_input(&input(
        r#"#[my()] #[my(name = "a")] #[also()] #[also(level = 2)] struct S;"#,
    ))
    .unwrap();
    assert_eq!(
        (read.name.as_str(), read.level, read.verbose),
        ("a", 2, false)
    );
    let source = r#"#[my("lit", name = "a")] #[also(level = 2, 1 + 1)] struct S;"#;
    assert_errors(
        source,
        Opts::from_derive_input(&input(source)),
        &[
            (
                "Unexpected meta-item format `literal`",
                Some(("\"lit\"", 0)),
            ),
            (
                "Unexpected meta-item format `expression`",
                Some(("1", 0)),
            ),
        ],
    );
}

#[derive(quorbet::FromMeta, Debug, PartialEq)]
struct Shared {
    #[quorbet(alias = "lbl")]
    label: String,
    #[quorbet(default)]
    quiet: bool,
}

/// A node reader's attribute items go to its own keys and its flattened struct's,
/// across attributes.
#[derive(FromDeriveInput, Debug)]
#[quorbet(attributes(my))]
struct Flattening {
    #[quorbet(default)]
    level: u8,
    #[quorbet(flatten)]
    shared: Shared,
}

#[test]
fn flattened_keys_in_attribute_items() {
    let read = Flattening::from_derive_input(&input(
        r#"#[my(lbl = "a")] #[my(level = 2, quiet)] struct S;"#,
    ))
    .unwrap();
    assert_eq!(
        (read.level, &read.shared),
        (
            2,
            &Shared {
                label: "a".into(),
                quiet: true
            }
        )
    );
    let cases: &[(&str, &[super::Leaf])] = &[
        (
            r#"#[my(label = "a", qiuet)] struct S;"#,
            &[(
                "Unknown field: `qiuet`. Did you mean `quiet`?",
                Some(("qiuet", 0)),
            )],
        ),
        (
            r#"#[my(label = "a")] #[my(lbl = "b")] struct S;"#,
            &[("Duplicate field `lbl`", Some(("lbl", 0)))],
        ),
        // A flattened struct's missing key is spanned as the reader's own are.
        ("struct S;", &[("Missing field `label`", Some(("S", 0)))]),
        (
            r#"#[my(quiet)] struct S;"#,
            &[("Missing field `label`", Some(("#", 0)))],
        ),
    ];
    for (source, expected) in cases {
        assert_errors(source, Flattening::from_derive_input(&input(source)), expected);
    }
}

#[derive(Debug, quorbet::FromField)]
#[quorbet(attributes(getters))]
struct GetterField {
    #[quorbet(default)]
    skip: bool,
}

#[derive(Debug, FromDeriveInput)]
#[quorbet(attributes(getters))]
struct Getters {
    #[quorbet(default)]
    prefix: String,
    data: quorbet::ast::Data<(), GetterField>,
}

#[test]
fn the_item_and_its_fields_report_together_in_source_order() {
    let source = r#"#[getters(prefix = 5)] struct S { #[getters(skip = "yes")] a: u8, b: u8 }"#;
    assert_errors(
        source,
        Getters::from_derive_input(&input(source)),
        &[
            ("Unexpected literal type `int` at prefix", Some(("5", 0))),
            (
                "Unknown literal value `yes` at a/skip",
                Some(("\"yes\"", 0)),
            ),
        ],
    );
    let read =
        Getters::from_derive_input(&input(r#"#[getters(prefix = "get_")] struct S { a: u8 }"#));
    let read = read.unwrap();
    assert_eq!(
        (
            read.prefix.as_str(),
            read.data.take_struct().unwrap().fields[0].skip
        ),
        ("get_", false)
    );
}

#[test]
fn an_attribute_that_does_not_parse_reports_alone() {
    // The list fails at its first error, so the keys after it are not missing; a
    // later attribute is still read.
    let cases: &[(&str, &[super::Leaf])] = &[
        (
            r#"#[my(level = 1 name = "a")] struct S;"#,
            &[("expected `,`", Some(("name", 0)))],
        ),
        (
            r#"#[my(level = 1 name = "a")] #[also(zz)] struct S;"#,
            &[
                ("expected `,`", Some(("name", 0))),
                ("Unknown field: `zz`", Some(("zz", 0))),
            ],
        ),
    ];
    for (source, expected) in cases {
        assert_errors(source, Opts::from_derive_input(&input(source)), expected);
    }
}
