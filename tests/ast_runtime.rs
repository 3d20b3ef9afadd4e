//! Behaviour of the body model: empty bodies from derive inputs, shape queries, and
//! mapping that keeps order, style and span.

use proc_macro2::Span;
use quorbet::ast::{Data, Fields, Style};

fn data_of(source: &str) -> syn::Data {
    syn::parse_str::<syn::DeriveInput>(source)
        .expect("test item parses")
        .data
}

#[test]
fn empty_bodies_take_the_shape_and_not_the_fields() {
    let cases = [
        ("struct S;", Style::Unit),
        ("struct S(u8, u16);", Style::Tuple),
        ("struct S { a: u8, b: u16 }", Style::Struct),
        ("struct S {}", Style::Struct),
    ];
    for (source, style) in cases {
        let data = Data::<(), u8>::try_empty_from(&data_of(source)).unwrap();
        let Data::Struct(fields) = data else {
            panic!("{source} is not a struct")
        };
        assert_eq!(fields.style, style, "{source}");
        assert!(fields.is_empty() && fields.span.is_none(), "{source}");
    }
    let data = Data::<u8, u8>::try_empty_from(&data_of("enum E { A, B(u8) }")).unwrap();
    assert!(matches!(&data, Data::Enum(variants) if variants.is_empty()));
}

#[test]
fn a_union_is_refused_without_span() {
    let error = Data::<(), ()>::try_empty_from(&data_of("union U { a: u8 }")).unwrap_err();
    assert_eq!(error.to_string(), "Unions are not supported");
    assert!(!error.has_span() && error.locations().is_empty());
}

#[test]
fn shape_queries() {
    // (style, entries, newtype, unit, struct)
    let cases = [
        (Style::Unit, 0, false, true, false),
        (Style::Tuple, 0, false, false, false),
        (Style::Tuple, 1, true, false, false),
        (Style::Tuple, 2, false, false, false),
        (Style::Struct, 1, false, false, true),
    ];
    for (style, n, newtype, unit, is_struct) in cases {
        let fields = Fields::new(style, vec![0u8; n]);
        let got = (fields.is_newtype(), fields.is_unit(), fields.is_struct());
        assert_eq!(got, (newtype, unit, is_struct), "{style:?} with {n}");
        assert_eq!((fields.len(), fields.is_empty()), (n, n == 0));
        assert_eq!((style.is_unit(), style.is_struct()), (unit, is_struct));
    }
    let named: syn::Fields = syn::Fields::Named(syn::parse_quote!({ a: u8 }));
    let unnamed: syn::Fields = syn::Fields::Unnamed(syn::parse_quote!((u8)));
    assert_eq!(Style::from(&named), Style::Struct);
    assert_eq!(Style::from(&unnamed), Style::Tuple);
    assert_eq!(Style::from(&syn::Fields::Unit), Style::Unit);
    assert_eq!(Fields::<u8>::empty_from(&unnamed).style, Style::Tuple);
}

#[test]
fn mapping_keeps_order_style_and_span() {
    let mut fields = Fields::new(Style::Tuple, vec!["a", "b", "c"]);
    fields.span = Some(Span::call_site());
    let mut calls = Vec::new();
    let mapped = fields.clone().map(|name| {
        calls.push(name);
        name.to_uppercase()
    });
    assert_eq!(calls, ["a", "b", "c"]);
    assert_eq!(mapped.fields, ["A", "B", "C"]);
    assert_eq!((mapped.style, mapped.span.is_some()), (Style::Tuple, true));

    let refs = fields.as_ref();
    assert_eq!((refs.style, refs.span.is_some()), (Style::Tuple, true));
    assert!(refs.iter().zip(&fields).all(|(r, f)| std::ptr::eq(*r, f)));
    let owned: Vec<&str> = fields.into_iter().collect();
    assert_eq!(owned, ["a", "b", "c"]);
}

#[test]
fn data_maps_only_its_own_alternative() {
    let body: Data<u8, u8> = Data::Enum(vec![1, 2]);
    let body = body.map_struct_fields(|_| -> u16 { panic!("an enum has no fields") });
    let body = body.map_enum_variants(|v| v * 10);
    assert_eq!(body.as_ref().take_enum().unwrap(), [&10, &20]);
    assert!(body.is_enum() && !body.is_struct());

    let body: Data<u8, u8> = Data::Struct(Fields::new(Style::Struct, vec![3, 4]));
    let body = body.map_enum_variants(|_| -> u16 { panic!("a struct has no variants") });
    let fields = body.map_struct_fields(|f| f + 1).take_struct().unwrap();
    assert_eq!((fields.style, fields.fields), (Style::Struct, vec![4, 5]));
}
