//! `FromDeriveInput` receivers: the magic fields and their order, forwarding, defaults
//! built from the identifier, newtype delegation, item transforms and bounds.

use std::marker::PhantomData;

use quorbet::ast::{Data, Fields, Style};
use quorbet::{Error, FromDeriveInput, FromField, FromGenerics, FromVariant, Result};

use super::{assert_errors, attrs, input, text, texts, NotMeta};

/// The names of the type parameters; generics with a parameter `Bad` are refused.
#[derive(Debug, PartialEq)]
struct ParamNames(Vec<String>);

impl FromGenerics for ParamNames {
    fn from_generics(generics: &syn::Generics) -> Result<Self> {
        let names: Vec<String> = generics
            .type_params()
            .map(|p| p.ident.to_string())
            .collect();
        if names.iter().any(|name| name == "Bad") {
            return Err(Error::custom("bad generics"));
        }
        Ok(ParamNames(names))
    }
}

#[derive(FromField)]
#[quorbet(attributes(my))]
struct FieldOpts {
    ident: Option<syn::Ident>,
    ty: syn::Type,
    #[quorbet(default)]
    skip: bool,
}

#[derive(FromVariant)]
#[quorbet(attributes(my))]
struct VariantOpts {
    ident: syn::Ident,
    fields: Fields<FieldOpts>,
    #[quorbet(default)]
    rename: Option<String>,
}

/// Every magic field, declared out of their fixed order, and two ordinary fields.
/// A magic field's own options are not read.
#[derive(FromDeriveInput)]
#[quorbet(attributes(my), forward_attrs)]
struct Receiver {
    data: Data<VariantOpts, FieldOpts>,
    #[quorbet(rename = "visibility")]
    vis: syn::Visibility,
    attrs: Vec<syn::Attribute>,
    generics: ParamNames,
    ident: syn::Ident,
    name: String,
    #[quorbet(default)]
    count: u8,
}

/// A field summary: its name (or `_`), its type and its `skip` option.
fn summary(field: &FieldOpts) -> String {
    let name = field
        .ident
        .as_ref()
        .map_or("_".to_owned(), |i| i.to_string());
    format!("{name}: {} {}", text(&field.ty), field.skip)
}

#[test]
fn magic_fields_of_a_struct() {
    let read = Receiver::from_derive_input(&input(
        r#"/// Docs.
        #[my(name = "x")]
        #[allow(dead_code)]
        #[x::my(name = "not read")]
        #[my(count = 3)]
        #[derive(Clone)]
        pub(crate) struct Target<'a, T, U: Clone> { #[my(skip = true)] a: &'a T, pub b: U }"#,
    ))
    .unwrap();
    assert_eq!(read.ident, "Target");
    assert_eq!(text(&read.vis), "pub (crate)");
    assert_eq!(read.generics, ParamNames(vec!["T".into(), "U".into()]));
    // Every attribute that is not parsed is forwarded, in source order; the parsed
    // `my` never is, and `x::my` is another name.
    let forwarded = attrs(
        r#"/// Docs.
        #[allow(dead_code)] #[x::my(name = "not read")] #[derive(Clone)]"#,
    );
    assert_eq!(texts(&read.attrs), texts(&forwarded));
    assert_eq!((read.name.as_str(), read.count), ("x", 3));
    let fields = read.data.take_struct().expect("a struct body");
    assert_eq!(fields.style, Style::Struct);
    let summaries: Vec<String> = fields.iter().map(summary).collect();
    assert_eq!(summaries, ["a: & 'a T true", "b: U false"]);
}

#[test]
fn magic_fields_of_an_enum() {
    let read = Receiver::from_derive_input(&input(
        r#"#[my(name = "e")]
        enum E { #[my(rename = "first")] A, B(u8, #[my(skip = true)] String), C { x: u8 } }"#,
    ))
    .unwrap();
    assert_eq!((read.ident.to_string(), read.count), ("E".to_owned(), 0));
    assert_eq!(text(&read.vis), "");
    assert!(read.generics.0.is_empty() && read.attrs.is_empty());
    let variants = read.data.take_enum().expect("an enum body");
    let seen: Vec<(String, Option<String>, Style, Vec<String>)> = variants
        .iter()
        .map(|v| {
            let fields = v.fields.iter().map(summary).collect();
            (
                v.ident.to_string(),
                v.rename.clone(),
                v.fields.style,
                fields,
            )
        })
        .collect();
    assert_eq!(
        seen,
        [
            ("A".into(), Some("first".into()), Style::Unit, vec![]),
            (
                "B".into(),
                None,
                Style::Tuple,
                vec!["_: u8 false".into(), "_: String true".into()]
            ),
            ("C".into(), None, Style::Struct, vec!["x: u8 false".into()]),
        ]
    );
}

#[test]
fn errors_of_the_body_are_gathered_at_their_field_and_variant() {
    let cases: &[(&str, &[super::Leaf])] = &[
        (
            r#"#[my(name = "x")] struct S { #[my(skp)] a: u8, #[my(skip = 1)] b: u8 }"#,
            &[
                (
                    "Unknown field: `skp`. Did you mean `skip`? at a",
                    Some(("skp", 0)),
                ),
                ("Unexpected literal type `int` at b/skip", Some(("1", 0))),
            ],
        ),
        (
            r#"#[my(name = "x")] enum E { A(u8, #[my(zz)] u8), B { #[my(skip = "no")] x: u8 } }"#,
            &[
                ("Unknown field: `zz` at A/1", Some(("zz", 0))),
                (
                    "Unknown literal value `no` at B/x/skip",
                    Some(("\"no\"", 0)),
                ),
            ],
        ),
        // Errors of the item's attributes and of its body come together, in source
        // order.
        (
            "#[my(zz)] enum E { A(#[my(zz)] u8) }",
            &[
                ("Unknown field: `zz`", Some(("zz", 0))),
                ("Missing field `name`", Some(("#", 0))),
                ("Unknown field: `zz` at A/0", Some(("zz", 1))),
            ],
        ),
        // The errors of the magic fields are gathered in their fixed order: the
        // generics' error, then the body's.
        (
            r#"#[my(name = "x")] struct S<Bad> { #[my(zz)] a: Bad }"#,
            &[
                ("bad generics", None),
                ("Unknown field: `zz` at a", Some(("zz", 0))),
            ],
        ),
        (
            r#"#[my(name = "x")] union U { a: u8 }"#,
            &[("Unions are not supported", None)],
        ),
    ];
    for (source, expected) in cases {
        assert_errors(
            source,
            Receiver::from_derive_input(&input(source)),
            expected,
        );
    }
}

/// Forwards a list of names, one of which is also parsed. A raw `r#data` is an
/// ordinary field, read under that raw name.
#[derive(FromDeriveInput)]
#[quorbet(attributes(my), forward_attrs(allow, my, doc))]
struct Listed {
    attrs: Vec<syn::Attribute>,
    #[quorbet(default)]
    name: Option<String>,
    #[quorbet(default)]
    r#data: Option<String>,
}

/// Walks no attribute: `attrs` stays empty.
#[derive(FromDeriveInput)]
struct Quiet {
    ident: syn::Ident,
    attrs: Vec<syn::Attribute>,
}

/// An empty forwarding list walks nothing either.
#[derive(FromDeriveInput)]
#[quorbet(forward_attrs())]
struct EmptyList {
    attrs: Vec<syn::Attribute>,
}

#[test]
fn forwarding_by_name_keeps_source_order_and_never_forwards_parsed_attributes() {
    let source = r#"#[allow(x)]
        /// One
        #[my(name = "n", r#data = "d")] #[cfg(test)] #[allow(y)]
        /** Two */
        #[other] struct S;"#;
    let read = Listed::from_derive_input(&input(source)).unwrap();
    assert_eq!(
        (read.name.as_deref(), read.data.as_deref()),
        (Some("n"), Some("d"))
    );
    let expected = attrs(
        r#"#[allow(x)]
        /// One
        #[allow(y)]
        /** Two */"#,
    );
    assert_eq!(texts(&read.attrs), texts(&expected));

    let quiet = Quiet::from_derive_input(&input(source)).unwrap();
    assert_eq!(
        (quiet.ident.to_string(), quiet.attrs.len()),
        ("S".to_owned(), 0)
    );
    assert!(EmptyList::from_derive_input(&input(source))
        .unwrap()
        .attrs
        .is_empty());
}

/// Fields not given come from the value built from the input's identifier, unless
/// they have a default of their own.
#[derive(FromDeriveInput)]
#[quorbet(from_ident, attributes(my))]
struct Named {
    name: String,
    #[quorbet(default)]
    shout: bool,
    #[quorbet(default = "seven")]
    count: u8,
    level: u8,
}

fn seven() -> u8 {
    7
}

impl From<syn::Ident> for Named {
    fn from(ident: syn::Ident) -> Self {
        Named {
            name: ident.to_string().to_lowercase(),
            shout: true,
            count: 1,
            level: 2,
        }
    }
}

/// `from_ident` without attributes: every field comes from the identifier.
#[derive(FromDeriveInput)]
#[quorbet(from_ident)]
struct Bare {
    ident: syn::Ident,
    name: String,
}

impl From<syn::Ident> for Bare {
    fn from(ident: syn::Ident) -> Self {
        Bare {
            name: format!("from {ident}"),
            ident,
        }
    }
}

#[test]
fn from_ident_builds_the_default_from_the_identifier() {
    let read = Named::from_derive_input(&input("struct Target;")).unwrap();
    let seen = (read.name.as_str(), read.shout, read.count, read.level);
    assert_eq!(seen, ("target", false, 7, 2));
    let read =
        Named::from_derive_input(&input(r#"#[my(name = "n", level = 5)] struct T;"#)).unwrap();
    assert_eq!((read.name.as_str(), read.level), ("n", 5));

    let bare = Bare::from_derive_input(&input("enum Target { A }")).unwrap();
    assert_eq!(
        (bare.ident.to_string(), bare.name),
        ("Target".to_owned(), "from Target".to_owned())
    );
}

/// Delegates to `Receiver`; its own item options change nothing.
#[derive(FromDeriveInput)]
#[quorbet(attributes(other), supports(enum_unit))]
struct Delegating(Receiver);

/// Delegates, then maps the read value.
#[derive(FromDeriveInput)]
#[quorbet(map = "Shouting::shout")]
struct Shouting(Receiver);

impl Shouting {
    fn shout(mut self) -> Self {
        self.0.name = self.0.name.to_uppercase();
        self
    }
}

#[test]
fn a_newtype_delegates_to_the_wrapped_type() {
    let source = r#"#[my(name = "x")] #[other(zz)] struct S { a: u8 }"#;
    let Delegating(read) = Delegating::from_derive_input(&input(source)).unwrap();
    assert_eq!(
        (read.ident.to_string(), read.name.as_str()),
        ("S".to_owned(), "x")
    );
    assert_eq!(texts(&read.attrs), texts(&attrs("#[other(zz)]")));
    let Shouting(read) = Shouting::from_derive_input(&input(source)).unwrap();
    assert_eq!(read.name, "X");

    let source = r#"#[my(zz)] struct S;"#;
    let expected: &[super::Leaf] = &[
        ("Unknown field: `zz`", Some(("zz", 0))),
        ("Missing field `name`", Some(("#", 0))),
    ];
    assert_errors(
        source,
        Delegating::from_derive_input(&input(source)),
        expected,
    );
    assert_errors(
        source,
        Shouting::from_derive_input(&input(source)),
        expected,
    );
}

#[derive(FromDeriveInput)]
#[quorbet(attributes(my), map = "Mapped::finish")]
struct Mapped {
    ident: syn::Ident,
    name: String,
}

impl Mapped {
    fn finish(mut self) -> Self {
        self.name = format!("{}::{}", self.ident, self.name);
        self
    }
}

#[derive(FromDeriveInput)]
#[quorbet(attributes(my), and_then = "Range::check")]
struct Range {
    #[quorbet(default)]
    min: u8,
    #[quorbet(default)]
    max: u8,
}

impl Range {
    fn check(self) -> Result<Self> {
        if self.min > self.max {
            return Err(Error::custom("min above max"));
        }
        Ok(self)
    }
}

#[test]
fn map_and_and_then_apply_to_the_read_value() {
    let mapped = Mapped::from_derive_input(&input(r#"#[my(name = "n")] struct S;"#)).unwrap();
    assert_eq!(mapped.name, "S::n");
    let range = Range::from_derive_input(&input("#[my(min = 1, max = 2)] struct S;")).unwrap();
    assert_eq!((range.min, range.max), (1, 2));
    let cases: &[(&str, &[super::Leaf])] = &[
        (
            "#[my(min = 3, max = 2)] struct S;",
            &[("min above max", None)],
        ),
        // Errors of reading return before the transform runs.
        (
            "#[my(min = 3, zz)] struct S;",
            &[("Unknown field: `zz`", Some(("zz", 0)))],
        ),
    ];
    for (source, expected) in cases {
        assert_errors(source, Range::from_derive_input(&input(source)), expected);
    }
}

/// `T` is read from the attributes and gets the `FromMeta` bound; `G` is a magic
/// field and `U` a skipped one's, and neither gets it.
#[derive(FromDeriveInput)]
#[quorbet(attributes(my))]
struct Generic<T, G: FromGenerics, U> {
    generics: G,
    value: T,
    #[quorbet(skip)]
    hidden: PhantomData<U>,
}

/// `Probe::<T>::IMPLEMENTED` is true exactly when `T: FromDeriveInput`: the inherent
/// constant needs the bound, and the trait's constant is the fallback.
struct Probe<T>(PhantomData<T>);

trait Fallback {
    const IMPLEMENTED: bool = false;
}

impl<T> Fallback for Probe<T> {}

impl<T: FromDeriveInput> Probe<T> {
    const IMPLEMENTED: bool = true;
}

#[test]
fn generic_receivers_bound_only_the_parameters_read_from_attributes() {
    let read = Generic::<u8, ParamNames, NotMeta>::from_derive_input(&input(
        "#[my(value = 4)] struct S<A, B>;",
    ))
    .unwrap();
    assert_eq!((read.value, read.generics.0.len()), (4, 2));
    assert_eq!(read.hidden, PhantomData);
}

/// Lifetimes, const parameters, defaults and a where clause pass into the impl.
#[derive(FromDeriveInput)]
#[quorbet(attributes(my))]
struct Varied<'a, T: Clone = String, const N: usize = 3>
where
    T: Default,
{
    value: T,
    #[quorbet(skip)]
    hidden: PhantomData<&'a [u8; N]>,
}

#[test]
fn generics_of_every_kind_reach_the_impl() {
    let read: Varied =
        Varied::from_derive_input(&input(r#"#[my(value = "v")] struct S;"#)).unwrap();
    assert_eq!((read.value.as_str(), read.hidden), ("v", PhantomData));
}

// Checked while the tests compile.
const _: () = assert!(Probe::<Generic<u8, (), NotMeta>>::IMPLEMENTED);
const _: () = assert!(!Probe::<Generic<NotMeta, (), ()>>::IMPLEMENTED);
const _: () = assert!(Probe::<Receiver>::IMPLEMENTED);
