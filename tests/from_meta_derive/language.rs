//! The attribute language beyond keywords: flattened fields, aliases, list items that
//! are not keywords, and enum variants read from bare words, with their errors.

use quorbet::FromMeta;

use super::{assert_errors, read_str};

#[derive(FromMeta, Debug, PartialEq)]
struct Common {
    name: String,
    #[quorbet(default)]
    verbose: bool,
}

#[derive(FromMeta, Debug, PartialEq)]
struct Getters {
    #[quorbet(alias = "pre")]
    prefix: String,
    #[quorbet(flatten)]
    common: Common,
}

/// Generic, and flattening one that flattens another.
#[derive(FromMeta, Debug, PartialEq)]
struct Limits<T> {
    max: T,
    #[quorbet(flatten)]
    common: Common,
}

#[derive(FromMeta, Debug, PartialEq)]
#[quorbet(allow_unknown_fields)]
struct Nested {
    #[quorbet(default)]
    id: u8,
    #[quorbet(flatten)]
    limits: Limits<u16>,
}

#[test]
fn flattened_keys_read_beside_the_outer_ones() {
    let common = |name: &str, verbose| Common {
        name: name.into(),
        verbose,
    };
    assert_eq!(
        read_str::<Getters>(r#"#[g(verbose, name = "x", pre = "get_")]"#).unwrap(),
        Getters {
            prefix: "get_".into(),
            common: common("x", true),
        },
    );
    // Two levels down and generic; the outer `allow_unknown_fields` covers them all.
    assert_eq!(
        read_str::<Nested>(r#"#[n(max = 7, other, name = "y", id = 2)]"#).unwrap(),
        Nested {
            id: 2,
            limits: Limits {
                max: 7,
                common: common("y", false),
            },
        },
    );
}

#[test]
fn flattened_errors_are_reported_at_the_outer_level() {
    let cases: &[(&str, &[super::Leaf])] = &[
        // Unknown: compared with every level's keys.
        (
            r#"#[g(prefix = "p", name = "x", verbos)]"#,
            &[(
                "Unknown field: `verbos`. Did you mean `verbose`?",
                Some(("verbos", 0)),
            )],
        ),
        (
            r#"#[g(prefx = "p", name = "x")]"#,
            &[
                (
                    "Unknown field: `prefx`. Did you mean `prefix`?",
                    Some(("prefx", 0)),
                ),
                ("Missing field `prefix`", Some(("g", 0))),
            ],
        ),
        // Missing, duplicate and conversion errors of the flattened struct, in
        // order after the outer level's own; a missing key at the list that lacks it.
        (
            r#"#[g(pre = "p", verbose = 1)]"#,
            &[
                (
                    "Unexpected literal type `int` at verbose",
                    Some(("1", 0)),
                ),
                ("Missing field `name`", Some(("g", 0))),
            ],
        ),
        (
            r#"#[g(prefix = "p", name = "x", name = "y", pre = "q")]"#,
            &[
                ("Duplicate field `pre`", Some(("pre", 1))),
                ("Duplicate field `name`", Some(("name", 1))),
            ],
        ),
    ];
    for (source, expected) in cases {
        assert_errors::<Getters>(source, expected);
    }
    assert_errors::<Nested>(
        r#"#[n(nme = "y")]"#,
        &[("Missing field `max`", Some(("n", 0))), ("Missing field `name`", Some(("n", 0)))],
    );
}

#[derive(FromMeta, Debug, PartialEq)]
enum Shape {
    Bare,
    Boxed {
        #[quorbet(flatten)]
        common: Common,
        #[quorbet(alias = "w")]
        width: u8,
    },
}

#[test]
fn flatten_and_alias_in_a_struct_variant() {
    assert_eq!(
        read_str::<Shape>(r#"#[s(boxed(w = 3, name = "b"))]"#).unwrap(),
        Shape::Boxed {
            common: Common {
                name: "b".into(),
                verbose: false,
            },
            width: 3,
        },
    );
    assert_errors::<Shape>(
        r#"#[s(boxed(width = 3, nam = "b"))]"#,
        &[
            (
                "Unknown field: `nam`. Did you mean `name`? at boxed",
                Some(("nam", 0)),
            ),
            ("Missing field `name` at boxed", Some(("boxed", 0))),
        ],
    );
}

#[derive(FromMeta, Debug, PartialEq)]
struct Table {
    #[quorbet(alias = "tbl", alias = "t")]
    table: String,
}

#[test]
fn an_alias_reads_as_the_key_and_counts_with_it() {
    for source in [
        r#"#[x(table = "a")]"#,
        r#"#[x(tbl = "a")]"#,
        r#"#[x(t = "a")]"#,
    ] {
        assert_eq!(
            read_str::<Table>(source).unwrap(),
            Table { table: "a".into() },
            "{source}"
        );
    }
    let cases: &[(&str, &[super::Leaf])] = &[
        (
            r#"#[x(table = "a", tbl = "b")]"#,
            &[("Duplicate field `tbl`", Some(("tbl", 0)))],
        ),
        // The suggestion and the location are the key's.
        (
            r#"#[x(tabel = "a")]"#,
            &[
                (
                    "Unknown field: `tabel`. Did you mean `table`?",
                    Some(("tabel", 0)),
                ),
                ("Missing field `table`", Some(("x", 0))),
            ],
        ),
        (
            "#[x(t = 1)]",
            &[("Unexpected literal type `int` at table", Some(("1", 0)))],
        ),
    ];
    for (source, expected) in cases {
        assert_errors::<Table>(source, expected);
    }
}

#[test]
fn literal_and_expression_items_are_refused_at_the_item() {
    let cases: &[(&str, &[super::Leaf])] = &[
        (
            r#"#[x("lit", table = "a")]"#,
            &[(
                "Unexpected meta-item format `literal`",
                Some(("\"lit\"", 0)),
            )],
        ),
        (
            r#"#[x(table = "a", 1 + 2, -3)]"#,
            &[
                (
                    "Unexpected meta-item format `expression`",
                    Some(("1", 0)),
                ),
                ("Unexpected meta-item format `literal`", Some(("-", 0))),
            ],
        ),
    ];
    for (source, expected) in cases {
        assert_errors::<Table>(source, expected);
    }
    // Unknown fields allowed or not, a literal is not a field.
    assert_errors::<Nested>(
        r#"#[n("x", max = 1, name = "n")]"#,
        &[("Unexpected meta-item format `literal`", Some(("\"x\"", 0)))],
    );
}

#[derive(FromMeta, Debug, PartialEq)]
enum Mode {
    Fast,
    #[quorbet(alias = "slow")]
    SlowStart,
    #[quorbet(skip)]
    #[allow(dead_code)]
    Hidden,
    Tuned {
        level: u8,
    },
}

#[test]
fn enum_words_and_suggestions() {
    for (source, mode) in [
        ("#[m = fast]", Mode::Fast),
        (r#"#[m = "fast"]"#, Mode::Fast),
        ("#[m = slow]", Mode::SlowStart),
        ("#[m = slow_start]", Mode::SlowStart),
        ("#[m(tuned(level = 1))]", Mode::Tuned { level: 1 }),
    ] {
        assert_eq!(read_str::<Mode>(source).unwrap(), mode, "{source}");
    }
    let cases: &[(&str, &[super::Leaf])] = &[
        (
            r#"#[m = "fsat"]"#,
            &[(
                "Unknown literal value `fsat`. Did you mean `fast`?",
                Some(("\"fsat\"", 0)),
            )],
        ),
        (
            "#[m = fsat]",
            &[(
                "Unknown literal value `fsat`. Did you mean `fast`?",
                Some(("fsat", 0)),
            )],
        ),
        // A skipped variant is neither read nor suggested; for a name closest to an
        // alias the variant's own name is.
        (
            "#[m = hidden]",
            &[("Unknown literal value `hidden`", Some(("hidden", 0)))],
        ),
        (
            "#[m = slo]",
            &[(
                "Unknown literal value `slo`. Did you mean `slow_start`?",
                Some(("slo", 0)),
            )],
        ),
        (
            "#[m(tunde(level = 1))]",
            &[(
                "Unknown field: `tunde`. Did you mean `tuned`?",
                Some(("tunde", 0)),
            )],
        ),
    ];
    for (source, expected) in cases {
        assert_errors::<Mode>(source, expected);
    }
}
