//! `FromAttributes` receivers: a slice of attributes read into fields, with `ident`
//! and `attrs` as ordinary fields, newtype delegation and multi-segment names.

use quorbet::FromAttributes;

use super::{assert_errors, attrs};

/// `forward_attrs` is accepted and forwards nothing; `ident` and `attrs` are ordinary.
#[derive(FromAttributes, Debug, PartialEq)]
#[quorbet(attributes(my), forward_attrs)]
struct AttrOpts {
    name: String,
    #[quorbet(default)]
    ident: String,
    #[quorbet(default)]
    attrs: u8,
}

#[test]
fn named_attributes_are_read_and_others_skipped() {
    let list = attrs(r#"#[my(name = "a")] #[other] #[my()] #[my(ident = "i", attrs = 2)]"#);
    let expected = AttrOpts {
        name: "a".into(),
        ident: "i".into(),
        attrs: 2,
    };
    assert_eq!(AttrOpts::from_attributes(&list).unwrap(), expected);
    // Any slice will do: without the first attribute, `name` is missing, reported at
    // the first attribute read.
    let source = r#"#[my(name = "a")] #[other] #[my()] #[my(ident = "i", attrs = 2)]"#;
    assert_errors(
        source,
        AttrOpts::from_attributes(&list[1..]),
        &[("Missing field `name`", Some(("#", 2)))],
    );
    // With no attribute read there is no node to point at: the call site.
    assert_errors(
        source,
        AttrOpts::from_attributes(&list[1..2]),
        &[("Missing field `name`", None)],
    );
    assert_eq!(
        AttrOpts::from_attributes(&list[..1]).unwrap(),
        AttrOpts {
            name: "a".into(),
            ident: String::new(),
            attrs: 0
        }
    );
}

#[test]
fn attribute_errors_are_gathered() {
    let cases: &[(&str, &[super::Leaf])] = &[
        (
            "#[my(attr = 1)]",
            &[
                (
                    "Unknown field: `attr`. Did you mean `attrs`?",
                    Some(("attr", 0)),
                ),
                ("Missing field `name`", Some(("#", 0))),
            ],
        ),
        (
            r#"#[my(name = "a")] #[doc = "x"] #[my(name = "b")]"#,
            &[("Duplicate field `name`", Some(("name", 1)))],
        ),
        // A bare word is present with no items: the missing field is reported there.
        (
            "#[other(name)] #[my]",
            &[("Missing field `name`", Some(("#", 1)))],
        ),
    ];
    for (source, expected) in cases {
        assert_errors(source, AttrOpts::from_attributes(&attrs(source)), expected);
    }
}

/// With `from_ident` there is an item default, built by `Default`.
#[derive(FromAttributes, Debug, PartialEq)]
#[quorbet(attributes(my), from_ident)]
struct WithDefault {
    name: String,
    count: u8,
}

impl Default for WithDefault {
    fn default() -> Self {
        WithDefault {
            name: "fallback".into(),
            count: 9,
        }
    }
}

#[test]
fn from_ident_takes_the_default_of_the_type() {
    let read = WithDefault::from_attributes(&attrs("#[my(count = 1)]")).unwrap();
    assert_eq!((read.name.as_str(), read.count), ("fallback", 1));
}

/// Delegates without attributes of its own.
#[derive(FromAttributes)]
struct Wrapped(AttrOpts);

/// Delegates, then checks the read value.
#[derive(FromAttributes)]
#[quorbet(and_then = "Checked::check")]
struct Checked(AttrOpts);

impl Checked {
    fn check(self) -> quorbet::Result<Self> {
        if self.0.name.is_empty() {
            return Err(quorbet::Error::custom("empty name"));
        }
        Ok(self)
    }
}

#[test]
fn a_newtype_delegates_to_the_wrapped_type() {
    let list = attrs(r#"#[my(name = "a", attrs = 1)]"#);
    let Wrapped(read) = Wrapped::from_attributes(&list).unwrap();
    assert_eq!((read.name.as_str(), read.attrs), ("a", 1));
    assert_eq!(Checked::from_attributes(&list).unwrap().0, read);
    let cases: &[(&str, &[super::Leaf])] = &[
        (r#"#[my(name = "")]"#, &[("empty name", None)]),
        (
            "#[my(zz)]",
            &[
                ("Unknown field: `zz`", Some(("zz", 0))),
                ("Missing field `name`", Some(("#", 0))),
            ],
        ),
    ];
    for (source, expected) in cases {
        assert_errors(source, Checked::from_attributes(&attrs(source)), expected);
    }
    let source = "#[my(zz)]";
    assert_errors(
        source,
        Wrapped::from_attributes(&attrs(source)),
        &[
            ("Unknown field: `zz`", Some(("zz", 0))),
            ("Missing field `name`", Some(("#", 0))),
        ],
    );
}

#[derive(FromAttributes)]
#[quorbet(attributes(a::b, c))]
struct Segments {
    #[quorbet(default)]
    n: u8,
    #[quorbet(default)]
    m: u8,
}

#[test]
fn multi_segment_names_match_whole_paths() {
    let cases = [
        (
            "#[a(n = 1)] #[a::b(n = 2)] #[x::a::b(n = 3)] #[c(m = 4)] #[b(m = 5)]",
            (2, 4),
        ),
        // Spacing and a leading `::` are not part of the name.
        ("#[a :: b(n = 6)] #[::a::b(m = 7)]", (6, 7)),
    ];
    for (source, expected) in cases {
        let read = Segments::from_attributes(&attrs(source)).unwrap();
        assert_eq!((read.n, read.m), expected, "{source}");
    }
}

#[derive(FromAttributes)]
#[quorbet(attributes(my))]
struct Collected {
    #[quorbet(multiple)]
    x: Vec<u8>,
}

#[test]
fn every_named_attribute_fills_the_same_fields() {
    let read =
        Collected::from_attributes(&attrs("#[my(x = 1)] #[other(x = 9)] #[my(x = 2, x = 3)]"));
    assert_eq!(read.unwrap().x, [1, 2, 3]);
}
