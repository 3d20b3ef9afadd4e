//! Errors of a derived struct's parser: unknown, duplicate and missing fields and
//! conversion failures, each with message, locations and span, gathered in order.

use quorbet::FromMeta;

use super::assert_errors;

#[derive(FromMeta, Debug, PartialEq)]
struct Opts {
    name: String,
    count: u8,
    #[quorbet(default)]
    verbose: bool,
}

#[derive(FromMeta, Debug)]
struct Nothing {}

#[test]
fn one_error_each() {
    let cases: &[(&str, &[super::Leaf])] = &[
        // Unknown keywords, with the closest known one suggested when it is close.
        (
            r#"#[opts(nmae = "a", count = 1)]"#,
            &[
                (
                    "Unknown field: `nmae`. Did you mean `name`?",
                    Some(("nmae", 0)),
                ),
                // At the list that lacks it.
                ("Missing field `name`", Some(("opts", 0))),
            ],
        ),
        (
            r#"#[opts(name = "a", count = 1, zzz(q))]"#,
            &[("Unknown field: `zzz`", Some(("zzz", 0)))],
        ),
        // A path keyword is looked up whole, never by one of its segments.
        (
            r#"#[opts(name = "a", count::x = 1, count = 1)]"#,
            &[(
                "Unknown field: `count::x`. Did you mean `count`?",
                Some(("count", 0)),
            )],
        ),
        // A second occurrence is reported at itself, and not converted.
        (
            r#"#[opts(name = "a", count = 1, name = 5)]"#,
            &[("Duplicate field `name`", Some(("name", 1)))],
        ),
        // A missing field has no span of its own. Alone, it is the whole result
        // of reading the list, which the argument spans; among others, it is a
        // member of one combined error, whose span is not passed on.
        (
            "#[opts(count = 1)]",
            &[("Missing field `name`", Some(("opts", 0)))],
        ),
        // Conversion errors carry the field's location, spanned at the literal or,
        // for a form the type refuses, at the whole item.
        (
            r#"#[opts(name = "a", count = "x")]"#,
            &[(
                "Unexpected literal type `string` at count",
                Some(("\"x\"", 0)),
            )],
        ),
        (
            r#"#[opts(name = "a", count = 300)]"#,
            &[(
                "Value `300` is out of range for `u8` at count",
                Some(("300", 0)),
            )],
        ),
        (
            r#"#[opts(name(x), count = 1)]"#,
            &[(
                "Unexpected meta-item format `list` at name",
                Some(("name", 0)),
            )],
        ),
        (
            r#"#[opts(name = "a", count = 1, verbose = "on")]"#,
            &[("Unknown literal value `on` at verbose", Some(("\"on\"", 0)))],
        ),
        // A failed conversion counts as given: no missing-field error follows.
        (
            "#[opts(name, count = 1)]",
            &[(
                "Unexpected meta-item format `word` at name",
                Some(("name", 0)),
            )],
        ),
    ];
    for (source, expected) in cases {
        assert_errors::<Opts>(source, expected);
    }
    assert_errors::<Nothing>("#[opts(a = 1)]", &[("Unknown field: `a`", Some(("a", 0)))]);
}

#[test]
fn errors_are_gathered_in_item_order_then_missing_fields() {
    assert_errors::<Opts>(
        r#"#[opts(verbose = 1, zz, verbose, verbsoe, name = 2)]"#,
        &[
            ("Unexpected literal type `int` at verbose", Some(("1", 0))),
            ("Unknown field: `zz`", Some(("zz", 0))),
            ("Duplicate field `verbose`", Some(("verbose", 1))),
            (
                "Unknown field: `verbsoe`. Did you mean `verbose`?",
                Some(("verbsoe", 0)),
            ),
            ("Unexpected literal type `int` at name", Some(("2", 0))),
            ("Missing field `count`", Some(("opts", 0))),
        ],
    );
}

#[test]
fn gathered_errors_emit_one_compile_error_each() {
    let error = super::read_str::<Opts>("#[opts(zz)]").unwrap_err();
    let emitted = error.write_errors().to_string();
    assert_eq!(emitted.matches("compile_error").count(), 3, "{emitted}");
    assert!(emitted.contains(r#""Missing field `name`""#), "{emitted}");
}
