//! The runtime items behind the node-reading derives: bodies filled from syntax nodes,
//! attribute lists, path text for the attribute walk, the node traits, and the
//! `FromDeriveInput` derive's output run on attributes.

use proc_macro2::{Span, TokenTree};
use quorbet::ast::{Data, Fields, Style};
use quorbet::util::parse_attribute_to_meta_list;
use quorbet::{
    EmitTokens, Error, FromAttributes, FromDeriveInput, FromField, FromGenerics, FromTypeParam,
    FromVariant,
};
use quote::ToTokens;
use syn::parse::Parser;

// Sources are parsed after a newline, so that no token shares the call site's position.
fn input(source: &str) -> syn::DeriveInput {
    syn::parse_str(&format!("\n{source}")).expect("test input parses")
}

fn attribute(source: &str) -> syn::Attribute {
    let mut attrs = syn::Attribute::parse_outer
        .parse_str(&format!("\n{source}"))
        .expect("test attribute parses");
    assert_eq!(attrs.len(), 1, "{source}");
    attrs.remove(0)
}

fn text(tokens: impl ToTokens) -> String {
    tokens.into_token_stream().to_string()
}

/// The text of the leaves of an error, locations included, in order.
fn leaves(error: Error) -> Vec<String> {
    error.flatten().into_iter().map(|e| e.to_string()).collect()
}

/// The piece of a one-line `source` that an emitted compile error underlines, from
/// the start of its first span to the end of its last; `None` at the call site.
fn underlined(source: &str, error: Error) -> Option<String> {
    let trees: Vec<TokenTree> = error.write_errors().into_iter().collect();
    assert_eq!(trees.len(), 8, "one compile error");
    let (first, last) = (trees[0].span(), trees[7].span());
    if first.start() == Span::call_site().start() {
        return None;
    }
    Some(source[first.start().column..last.end().column].to_owned())
}

/// A field payload: the field's type, refused for the types `Bad` and `Worse`.
struct Checked(String);

impl FromField for Checked {
    fn from_field(field: &syn::Field) -> quorbet::Result<Self> {
        match text(&field.ty).as_str() {
            "Bad" => Err(Error::custom("bad").with_span(&field.ty)),
            // Two errors, one with a location of its own below the field's.
            "Worse" => Err(Error::multiple(vec![
                Error::custom("worse"),
                Error::missing_field("w").at("inner"),
            ])),
            ty => Ok(Checked(ty.to_owned())),
        }
    }
}

/// A variant payload: its name and its fields read as `Checked`.
struct Case {
    name: String,
    fields: Fields<Checked>,
}

impl FromVariant for Case {
    fn from_variant(variant: &syn::Variant) -> quorbet::Result<Self> {
        Ok(Case {
            name: variant.ident.to_string(),
            fields: Fields::try_from(&variant.fields)?,
        })
    }
}

fn types(fields: &Fields<Checked>) -> Vec<&str> {
    fields.iter().map(|field| field.0.as_str()).collect()
}

#[test]
fn fields_read_every_field_in_order_with_style_and_span() {
    let cases = [
        (
            "struct S { a: u8, b: String }",
            Style::Struct,
            &["u8", "String"][..],
            Some("{ a: u8, b: String }"),
        ),
        (
            "struct S(u8, i8, u16);",
            Style::Tuple,
            &["u8", "i8", "u16"],
            Some("(u8, i8, u16)"),
        ),
        ("struct S();", Style::Tuple, &[], Some("()")),
        ("struct S;", Style::Unit, &[], None),
    ];
    for (source, style, want, span) in cases {
        let syn::Data::Struct(body) = input(source).data else {
            panic!("{source} is a struct")
        };
        let fields = Fields::<Checked>::try_from(&body.fields).unwrap();
        assert_eq!(
            (fields.style, types(&fields)),
            (style, want.to_vec()),
            "{source}"
        );
        let span = span.map(|list| (source.find(list).unwrap(), list.len()));
        let got = fields
            .span
            .map(|s| (s.start().column, s.end().column - s.start().column));
        assert_eq!(got, span, "span of the list in {source}");
    }
}

#[test]
fn fields_gather_the_errors_of_all_fields_at_their_names() {
    let cases = [
        (
            "struct S { a: Bad, b: u8, r#type: Bad, d: Worse }",
            &[
                "bad at a",
                "bad at type",
                "worse at d",
                "Missing field `w` at d/inner",
            ][..],
        ),
        (
            "struct S(u8, Bad, Worse);",
            &["bad at 1", "worse at 2", "Missing field `w` at 2/inner"],
        ),
    ];
    for (source, want) in cases {
        let syn::Data::Struct(body) = input(source).data else {
            panic!("{source} is a struct")
        };
        let error = Fields::<Checked>::try_from(&body.fields)
            .err()
            .expect(source);
        assert_eq!(leaves(error), want, "{source}");
    }
    // The field's own span survives the location.
    let source = "struct S { a: u8, b: Bad }";
    let syn::Data::Struct(body) = input(source).data else {
        unreachable!()
    };
    let error = Fields::<Checked>::try_from(&body.fields).err().unwrap();
    assert_eq!(underlined(source, error).as_deref(), Some("Bad"));
}

#[test]
fn data_reads_variants_or_struct_fields() {
    let data = Data::<Case, Checked>::try_from(&input("enum E { A, B(u8), C { x: i8 } }").data);
    let variants = data.unwrap().take_enum().expect("an enum body");
    let got: Vec<(&str, Style, Vec<&str>)> = variants
        .iter()
        .map(|case| (case.name.as_str(), case.fields.style, types(&case.fields)))
        .collect();
    assert_eq!(
        got,
        [
            ("A", Style::Unit, vec![]),
            ("B", Style::Tuple, vec!["u8"]),
            ("C", Style::Struct, vec!["i8"])
        ]
    );

    let data = Data::<Case, Checked>::try_from(&input("struct S { a: u8 }").data).unwrap();
    let fields = data.take_struct().expect("a struct body");
    assert_eq!((fields.style, types(&fields)), (Style::Struct, vec!["u8"]));

    let empty = Data::<Case, Checked>::try_from(&input("enum E {}").data).unwrap();
    assert!(matches!(empty, Data::Enum(variants) if variants.is_empty()));
}

#[test]
fn data_gathers_the_errors_of_all_variants_outside_their_fields() {
    let source = "enum E { A(Bad), B { x: u8 }, r#C { y: Bad, z: Worse } }";
    let error = Data::<Case, Checked>::try_from(&input(source).data)
        .err()
        .unwrap();
    assert_eq!(
        leaves(error),
        [
            "bad at A/0",
            "bad at C/y",
            "worse at C/z",
            "Missing field `w` at C/z/inner"
        ]
    );

    let error = Data::<Case, Checked>::try_from(&input("struct S { a: Bad }").data)
        .err()
        .unwrap();
    assert_eq!(
        leaves(error),
        ["bad at a"],
        "a struct's fields carry no variant"
    );
}

#[test]
fn a_union_is_refused_without_span() {
    let error = Data::<Case, Checked>::try_from(&input("union U { a: u8 }").data)
        .err()
        .unwrap();
    assert_eq!(error.to_string(), "Unions are not supported");
    assert!(!error.has_span() && error.locations().is_empty());
}

#[test]
fn generated_calls_infer_the_body_from_the_field_type() {
    // The calls as generated code writes them: the inherent `try_from` must win over
    // `TryFrom::try_from`, with the payloads taken from the receiving field's type.
    struct Receiver {
        data: Data<syn::Variant, syn::Field>,
        fields: Fields<syn::Field>,
        generics: syn::Generics,
    }
    let di = input("struct S<T> where T: Copy { a: T, b: u8 }");
    let syn::Data::Struct(body) = &di.data else {
        unreachable!()
    };
    let build = || -> quorbet::Result<Receiver> {
        Ok(Receiver {
            generics: ::quorbet::FromGenerics::from_generics(&di.generics)?,
            data: ::quorbet::ast::Data::try_from(&di.data)?,
            fields: ::quorbet::ast::Fields::try_from(&body.fields)?,
        })
    };
    let receiver = build().unwrap();
    assert_eq!(text(&receiver.generics.where_clause), "where T : Copy");
    let names = |fields: &Fields<syn::Field>| -> Vec<String> {
        fields.iter().map(|f| text(&f.ident)).collect()
    };
    assert_eq!(names(&receiver.data.take_struct().unwrap()), ["a", "b"]);
    assert_eq!(names(&receiver.fields), ["a", "b"]);
}

#[test]
fn attribute_lists_and_their_refusals() {
    let list = parse_attribute_to_meta_list(&attribute(r#"#[my(a, b = 1, c("s"), -2,)]"#)).unwrap();
    assert_eq!(text(&list.path), "my");
    let items: Vec<String> = list.nested.iter().map(text).collect();
    assert_eq!(items, ["a", "b = 1", r#"c ("s")"#, "- 2"]);
    assert_eq!(text(&list), r#"my (a , b = 1 , c ("s") , - 2)"#);

    let empty = parse_attribute_to_meta_list(&attribute("#[my()]")).unwrap();
    assert!(empty.nested.is_empty());
    // A bare word is present with no items, as `#[my()]` is.
    let word = parse_attribute_to_meta_list(&attribute("#[my]")).unwrap();
    assert_eq!((text(&word.path), word.nested.len()), ("my".to_owned(), 0));
    assert!(quorbet::util::parse_attribute_items(&attribute("#[my]"))
        .unwrap()
        .is_empty());
    let multi = parse_attribute_to_meta_list(&attribute("#[a::b(x)]")).unwrap();
    assert_eq!(
        (text(&multi.path), multi.nested.len()),
        ("a :: b".to_owned(), 1)
    );

    // (attribute, message, what the error underlines)
    let refused = [
        (
            "#[my = 1]",
            "Unexpected meta-item format `name-value`",
            "#[my = 1]",
        ),
        (
            "#[my = foo]",
            "Unexpected meta-item format `name-value`",
            "#[my = foo]",
        ),
        ("#[my[a]]", "expected parentheses", "my[a]"),
        ("#[my{a}]", "expected parentheses", "my{a}"),
        ("#[my(a b)]", "expected `,`", "b"),
        ("#[my(a, =)]", "expected identifier or literal", "="),
        ("#[my(a = ;)]", "expected literal", ";"),
        (
            "#[my(a =)]",
            "unexpected end of input, expected literal",
            ")",
        ),
    ];
    for (source, message, span) in refused {
        let error = parse_attribute_to_meta_list(&attribute(source)).expect_err(source);
        assert_eq!(error.to_string(), message, "{source}");
        assert_eq!(underlined(source, error).as_deref(), Some(span), "{source}");
    }
}

#[test]
fn paths_emit_their_tokens_and_display_their_name() {
    for (source, name) in [
        ("a", "a"),
        ("a::b", "a::b"),
        ("::a::b", "a::b"),
        ("a::<T>::b", "a::b"),
    ] {
        let path: syn::Path = syn::parse_str(source).unwrap();
        let tokens = path.clone().into_tokens();
        assert_eq!(tokens.to_string(), name, "{source}");
        assert_eq!(text(&tokens), text(&path), "{source} keeps its tokens");
    }
    // The subject of the attribute walk's match, written as generated code writes it.
    for (source, name) in [
        ("#[a(x)]", "a"),
        ("#[a::b(x)]", "a::b"),
        ("#[::a::b = 1]", "a::b"),
        ("#[doc = \"d\"]", "doc"),
    ] {
        let __attr = attribute(source);
        let got = ::quorbet::export::ToString::to_string(&__attr.path().clone().into_tokens());
        assert_eq!(got.as_str(), name, "{source}");
    }
}

#[test]
fn unit_accepts_any_node_and_nodes_read_as_their_copies() {
    let di = input("#[a] #[b(c)] pub(crate) struct S<T: Clone = u8> { x: T }");
    let syn::Data::Struct(body) = &di.data else {
        unreachable!()
    };
    let field = body.fields.iter().next().unwrap();
    let syn::GenericParam::Type(param) = di.generics.params.first().unwrap() else {
        unreachable!()
    };
    let variant: syn::Variant = syn::parse_str("#[v] A(u8) = 3").unwrap();

    <()>::from_derive_input(&di).unwrap();
    <()>::from_field(field).unwrap();
    <()>::from_type_param(param).unwrap();
    <()>::from_variant(&variant).unwrap();
    <()>::from_attributes(&di.attrs).unwrap();
    <()>::from_attributes(&[]).unwrap();
    <()>::from_generics(&di.generics).unwrap();

    let copies = [
        (
            text(syn::DeriveInput::from_derive_input(&di).unwrap()),
            text(&di),
        ),
        (text(syn::Field::from_field(field).unwrap()), text(field)),
        (
            text(syn::TypeParam::from_type_param(param).unwrap()),
            text(param),
        ),
        (
            text(syn::Variant::from_variant(&variant).unwrap()),
            text(&variant),
        ),
        (
            text(syn::Generics::from_generics(&di.generics).unwrap()),
            text(&di.generics),
        ),
    ];
    for (copy, node) in copies {
        assert_eq!(copy, node);
    }
    let attrs = Vec::<syn::Attribute>::from_attributes(&di.attrs).unwrap();
    let texts: Vec<String> = attrs.iter().map(text).collect();
    assert_eq!(texts, ["# [a]", "# [b (c)]"]);
}

/// The derive itself on options with the magic `ident` and `attrs` fields, one
/// attribute name to read and one to forward: the tests below run what the engine
/// emits. Denying warnings holds that output to what a user's crate compiles cleanly.
#[deny(warnings)]
mod generated {
    #[derive(quorbet::FromDeriveInput)]
    #[quorbet(attributes(my), forward_attrs(allow))]
    pub struct Opts {
        pub ident: syn::Ident,
        pub attrs: Vec<syn::Attribute>,
        pub name: String,
    }
}

#[test]
fn the_generated_impl_reads_named_attributes_and_forwards_the_chosen_ones() {
    let di = input(
        r#"#[allow(dead_code)] #[my()] #[doc = "d"] #[my(name = "x")] #[other(name = 1)] #[allow(unused)] struct Target;"#,
    );
    let opts = generated::Opts::from_derive_input(&di).unwrap();
    assert_eq!(
        (opts.ident.to_string(), opts.name.as_str()),
        ("Target".to_owned(), "x")
    );
    let forwarded: Vec<String> = opts.attrs.iter().map(text).collect();
    assert_eq!(forwarded, ["# [allow (dead_code)]", "# [allow (unused)]"]);
}

#[test]
fn the_generated_impl_gathers_every_error_in_source_order() {
    let source = r#"#[my(nmae = "x")] #[my = 2] #[my(name = 1, "lit")] #[my(name = "y")] struct T;"#;
    let error = generated::Opts::from_derive_input(&input(source))
        .err()
        .unwrap();
    let errors: Vec<(String, Option<String>)> = error
        .flatten()
        .into_iter()
        .map(|e| (e.to_string(), underlined(source, e)))
        .collect();
    let want = [
        (
            "Unknown field: `nmae`. Did you mean `name`?",
            "nmae = \"x\"",
        ),
        ("Unexpected meta-item format `name-value`", "#[my = 2]"),
        // A literal item is refused at itself.
        ("Unexpected literal type `int` at name", "1"),
        ("Unexpected meta-item format `literal`", "\"lit\""),
        ("Duplicate field `name`", "name = \"y\""),
    ];
    let want: Vec<(String, Option<String>)> = want
        .iter()
        .map(|(m, s)| (m.to_string(), Some(s.to_string())))
        .collect();
    assert_eq!(errors, want);

    let missing = generated::Opts::from_derive_input(&input("#[my()] #[other] struct T;"))
        .err()
        .unwrap();
    assert_eq!(missing.to_string(), "Missing field `name`");
    // At the first attribute read for the derive.
    assert_eq!(
        underlined("#[my()] #[other] struct T;", missing).as_deref(),
        Some("#[my()]")
    );
}
