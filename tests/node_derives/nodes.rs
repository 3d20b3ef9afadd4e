//! `FromField`, `FromTypeParam` and `FromVariant` receivers: their magic fields,
//! forwarding, and the default built from the node's identifier.

use quorbet::ast::{Fields, Style};
use quorbet::{FromField, FromTypeParam, FromVariant};

use super::{assert_errors, attrs, named_field, text, texts, type_param, unnamed_field, variant};

/// The magic fields out of their fixed order, and one ordinary field.
#[derive(FromField)]
#[quorbet(attributes(my), forward_attrs(doc))]
struct FieldReceiver {
    ty: syn::Type,
    attrs: Vec<syn::Attribute>,
    ident: Option<syn::Ident>,
    vis: syn::Visibility,
    #[quorbet(default)]
    flag: bool,
}

#[test]
fn magic_fields_of_a_field() {
    let read = FieldReceiver::from_field(&named_field(
        "/// Doc\n#[my(flag = true)] #[serde(x)] pub(crate) count: Vec<u8>",
    ))
    .unwrap();
    let seen = (
        read.ident.map(|i| i.to_string()),
        text(&read.ty),
        text(&read.vis),
    );
    assert_eq!(
        seen,
        (
            Some("count".into()),
            "Vec < u8 >".into(),
            "pub (crate)".into()
        )
    );
    assert_eq!(texts(&read.attrs), texts(&attrs("/// Doc")));
    assert!(read.flag);

    let read = FieldReceiver::from_field(&unnamed_field("pub u8")).unwrap();
    let seen = (read.ident, text(&read.ty), text(&read.vis), read.flag);
    assert_eq!(seen, (None, "u8".into(), "pub".into(), false));
    assert!(read.attrs.is_empty());
}

/// Forwards every attribute of the field, without parsing any.
#[derive(FromField)]
#[quorbet(forward_attrs)]
struct AllAttrs {
    attrs: Vec<syn::Attribute>,
}

/// Built from the field's optional identifier.
#[derive(FromField)]
#[quorbet(from_ident, attributes(my))]
struct FieldName {
    label: String,
}

impl From<Option<syn::Ident>> for FieldName {
    fn from(ident: Option<syn::Ident>) -> Self {
        let label = ident.map_or("<tuple>".to_owned(), |ident| ident.to_string());
        FieldName { label }
    }
}

#[test]
fn field_forwarding_and_from_ident() {
    let source = "/// d\n#[a] #[b(c)] #[my(label = \"z\")] x: u8";
    let read = AllAttrs::from_field(&named_field(source)).unwrap();
    assert_eq!(
        texts(&read.attrs),
        texts(&attrs(&source[..source.len() - 5]))
    );

    let labels: Vec<String> = [
        named_field("x: u8"),
        unnamed_field("u8"),
        named_field(r#"#[my(label = "z")] x: u8"#),
    ]
    .iter()
    .map(|field| FieldName::from_field(field).unwrap().label)
    .collect();
    assert_eq!(labels, ["x", "<tuple>", "z"]);
}

/// The magic fields out of their fixed order; `default` is magic despite its option.
#[derive(FromTypeParam)]
#[quorbet(attributes(my), forward_attrs)]
struct ParamReceiver {
    attrs: Vec<syn::Attribute>,
    #[quorbet(default)]
    default: Option<syn::Type>,
    bounds: Vec<syn::TypeParamBound>,
    ident: syn::Ident,
    #[quorbet(default)]
    flag: bool,
}

/// Built from the parameter's identifier.
#[derive(FromTypeParam)]
#[quorbet(from_ident)]
struct ParamName {
    name: String,
}

impl From<syn::Ident> for ParamName {
    fn from(ident: syn::Ident) -> Self {
        ParamName {
            name: format!("param {ident}"),
        }
    }
}

#[test]
fn magic_fields_of_a_type_param() {
    let read = ParamReceiver::from_type_param(&type_param(
        r#"#[my(flag = true)] #[doc = "x"] T: Clone + Send = String"#,
    ))
    .unwrap();
    let bounds: Vec<String> = read.bounds.iter().map(text).collect();
    assert_eq!(
        (read.ident.to_string(), bounds),
        ("T".to_owned(), vec!["Clone".into(), "Send".into()])
    );
    assert_eq!(read.default.map(text).as_deref(), Some("String"));
    assert_eq!(texts(&read.attrs), texts(&attrs(r#"#[doc = "x"]"#)));
    assert!(read.flag);

    let read = ParamReceiver::from_type_param(&type_param("U")).unwrap();
    assert!(read.bounds.is_empty() && read.default.is_none() && read.attrs.is_empty());
    assert!(!read.flag && read.ident == "U");

    let read = ParamName::from_type_param(&type_param("V: Copy")).unwrap();
    assert_eq!(read.name, "param V");
}

#[derive(FromField)]
#[quorbet(attributes(my))]
struct Flagged {
    #[quorbet(default)]
    flag: bool,
}

/// The magic fields out of their fixed order, and one ordinary field.
#[derive(FromVariant)]
#[quorbet(attributes(my), forward_attrs(doc))]
struct VariantReceiver {
    fields: Fields<Flagged>,
    attrs: Vec<syn::Attribute>,
    discriminant: Option<syn::Expr>,
    ident: syn::Ident,
    #[quorbet(default)]
    rename: Option<String>,
}

/// Built from the variant's identifier.
#[derive(FromVariant)]
#[quorbet(from_ident, attributes(my))]
struct VariantName {
    name: String,
}

impl From<syn::Ident> for VariantName {
    fn from(ident: syn::Ident) -> Self {
        VariantName {
            name: ident.to_string().to_lowercase(),
        }
    }
}

#[test]
fn magic_fields_of_a_variant() {
    let read =
        VariantReceiver::from_variant(&variant("/// A doc\n#[my(rename = \"a\")] #[other] A = 3"))
            .unwrap();
    let seen = (
        read.ident.to_string(),
        read.discriminant.map(text),
        read.rename,
    );
    assert_eq!(seen, ("A".into(), Some("3".into()), Some("a".into())));
    assert_eq!(texts(&read.attrs), texts(&attrs("/// A doc")));
    assert_eq!((read.fields.style, read.fields.len()), (Style::Unit, 0));

    let read = VariantReceiver::from_variant(&variant("B(#[my(flag = true)] u8, u16)")).unwrap();
    assert!(read.discriminant.is_none() && read.attrs.is_empty() && read.rename.is_none());
    let flags: Vec<bool> = read.fields.iter().map(|field| field.flag).collect();
    assert_eq!(
        (read.ident.to_string(), read.fields.style, flags),
        ("B".into(), Style::Tuple, vec![true, false])
    );

    let source = "C { a: u8, #[my(zz)] b: u8, #[my(flag = 1)] c: u8 }";
    assert_errors(
        source,
        VariantReceiver::from_variant(&variant(source)),
        &[
            ("Unknown field: `zz` at b", Some(("zz", 0))),
            ("Unexpected literal type `int` at c/flag", Some(("1", 0))),
        ],
    );

    let names: Vec<String> = ["Alpha", r#"#[my(name = "b")] Beta(u8)"#]
        .iter()
        .map(|source| VariantName::from_variant(&variant(source)).unwrap().name)
        .collect();
    assert_eq!(names, ["alpha", "b"]);
}

// The magic names of one derive are ordinary fields of the others.

#[derive(FromField)]
#[quorbet(attributes(my))]
struct FieldPlain {
    #[quorbet(default)]
    data: u8,
    #[quorbet(default)]
    fields: u8,
    #[quorbet(default)]
    bounds: u8,
    #[quorbet(default)]
    default: u8,
}

#[derive(FromTypeParam)]
#[quorbet(attributes(my))]
struct ParamPlain {
    #[quorbet(default)]
    ty: u8,
    #[quorbet(default)]
    vis: u8,
    #[quorbet(default)]
    generics: u8,
    #[quorbet(default)]
    discriminant: u8,
}

#[derive(FromVariant)]
#[quorbet(attributes(my))]
struct VariantPlain {
    #[quorbet(default)]
    ty: u8,
    #[quorbet(default)]
    data: u8,
    #[quorbet(default)]
    bounds: u8,
    #[quorbet(default)]
    default: u8,
}

#[test]
fn magic_names_of_other_derives_are_ordinary_fields() {
    let list = "#[my(data = 1, fields = 2, bounds = 3, default = 4)]";
    let read = FieldPlain::from_field(&named_field(&format!("{list} x: u8"))).unwrap();
    assert_eq!(
        (read.data, read.fields, read.bounds, read.default),
        (1, 2, 3, 4)
    );
    let list = "#[my(ty = 1, vis = 2, generics = 3, discriminant = 4)]";
    let read = ParamPlain::from_type_param(&type_param(&format!("{list} T"))).unwrap();
    assert_eq!(
        (read.ty, read.vis, read.generics, read.discriminant),
        (1, 2, 3, 4)
    );
    let list = "#[my(ty = 1, data = 2, bounds = 3, default = 4)]";
    let read = VariantPlain::from_variant(&variant(&format!("{list} A"))).unwrap();
    assert_eq!(
        (read.ty, read.data, read.bounds, read.default),
        (1, 2, 3, 4)
    );
}

// An `attrs` field with no attribute to walk stays empty.

#[derive(FromField)]
struct QuietField {
    attrs: Vec<syn::Attribute>,
}

#[derive(FromTypeParam)]
struct QuietParam {
    attrs: Vec<syn::Attribute>,
}

#[derive(FromVariant)]
struct QuietVariant {
    attrs: Vec<syn::Attribute>,
}

#[test]
fn attrs_without_a_walk_are_empty() {
    assert!(QuietField::from_field(&named_field("#[a] x: u8"))
        .unwrap()
        .attrs
        .is_empty());
    assert!(QuietParam::from_type_param(&type_param("#[a] T"))
        .unwrap()
        .attrs
        .is_empty());
    assert!(QuietVariant::from_variant(&variant("#[a] A"))
        .unwrap()
        .attrs
        .is_empty());
}
