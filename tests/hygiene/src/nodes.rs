//! The node-reading derives on receivers whose fields carry the generated locals'
//! names, with forwarding, shape checks and the magic fields.
#[allow(non_camel_case_types)]
struct bool;
#[allow(unused_imports)]
use crate::Tri::*;

use quorbet::{FromAttributes, FromDeriveInput, FromField, FromTypeParam, FromVariant};

fn fallback() -> u8 {
    9
}

#[derive(FromField)]
#[quorbet(attributes(my), forward_attrs(doc))]
pub struct Field {
    pub ident: Option<syn::Ident>,
    pub attrs: Vec<syn::Attribute>,
    pub errors: Option<u8>,
    #[quorbet(default = "fallback")]
    pub fallback: u8,
    #[quorbet(default)]
    pub field: u8,
    #[quorbet(default)]
    pub item: u8,
}

#[derive(FromVariant)]
#[quorbet(attributes(my))]
pub struct Variant {
    pub ident: syn::Ident,
    pub fields: quorbet::ast::Fields<Field>,
    #[quorbet(default)]
    pub variant: u8,
    #[quorbet(default)]
    pub data: u8,
    // Whole attributes, one required beside the items read from `#[my(...)]`.
    #[quorbet(attribute = "default", default)]
    pub default: quorbet::util::Flag,
    #[quorbet(attribute = "first")]
    pub first: syn::Expr,
    #[quorbet(attribute = "broken", multiple)]
    pub broken: Vec<syn::Expr>,
}

#[derive(FromDeriveInput)]
#[quorbet(attributes(my), forward_attrs(allow), supports(struct_named, enum_any))]
pub struct Input {
    pub ident: syn::Ident,
    pub attrs: Vec<syn::Attribute>,
    pub data: quorbet::ast::Data<Variant, Field>,
    #[quorbet(default)]
    pub di: u8,
    #[quorbet(default)]
    pub nested: u8,
    #[quorbet(default)]
    pub name: Option<String>,
}

#[derive(FromTypeParam)]
#[quorbet(attributes(my))]
pub struct TypeParam {
    pub ident: syn::Ident,
    #[quorbet(default)]
    pub type_param: u8,
}

#[derive(FromAttributes)]
pub struct WholeOnly {
    #[quorbet(attribute = "attr", default)]
    pub attr: Option<syn::Expr>,
    #[quorbet(default)]
    pub unread: u8,
}

#[derive(FromAttributes)]
#[quorbet(attributes(my))]
pub struct Attributes {
    #[quorbet(default)]
    pub attr: u8,
    #[quorbet(default)]
    pub items: u8,
}

/// Keys read from the attributes and from a flattened struct, one under aliases.
#[derive(FromAttributes)]
#[quorbet(attributes(my))]
pub struct Flattening {
    #[quorbet(alias = "a")]
    pub attr: u8,
    #[quorbet(flatten)]
    pub shared: crate::from_meta::Shared<u8>,
}

/// No attribute is walked: the flattened field's items stay empty.
#[derive(FromField)]
pub struct Unwalked {
    #[quorbet(flatten)]
    pub shared: crate::from_meta::Shared<u8>,
}

#[cfg(test)]
mod tests {
    use super::{Attributes, Flattening, Input, TypeParam, WholeOnly};
    use quorbet::{FromAttributes, FromDeriveInput, FromTypeParam};

    #[test]
    fn receivers_read_fields_named_like_generated_locals() {
        let input: syn::DeriveInput = syn::parse_str(
            "#[my(di = 1, nested = 2, name = \"n\")] #[allow(x)] \
             struct S { #[my(errors = 3, field = 4)] /// doc\n a: u8 }",
        )
        .unwrap();
        let read = Input::from_derive_input(&input).unwrap();
        assert_eq!((read.di, read.nested, read.name.as_deref()), (1, 2, Some("n")));
        assert_eq!(read.attrs.len(), 1);
        let fields = read.data.take_struct().expect("a struct").fields;
        let a = &fields[0];
        assert_eq!((a.errors, a.fallback, a.field, a.item, a.attrs.len()), (Some(3), 9, 4, 0, 1));

        let input: syn::DeriveInput =
            syn::parse_str("enum E { #[my(variant = 5)] #[default] #[first = 1 + 2] V(#[my(errors = 1)] u8) }")
                .unwrap();
        let read = Input::from_derive_input(&input).unwrap();
        let variants = read.data.take_enum().expect("an enum");
        assert_eq!((variants[0].variant, variants[0].fields.fields[0].errors), (5, Some(1)));
        let v = &variants[0];
        assert_eq!((v.default.is_present(), v.broken.len()), (true, 0));

        let union: syn::DeriveInput = syn::parse_str("union U { a: u8 }").unwrap();
        assert!(Input::from_derive_input(&union).is_err());
    }

    #[test]
    fn type_params_and_attributes() {
        let param: syn::TypeParam = syn::parse_str("#[my(type_param = 6)] T").unwrap();
        assert_eq!(TypeParam::from_type_param(&param).unwrap().type_param, 6);
        let attrs = syn::parse::Parser::parse_str(syn::Attribute::parse_outer, "#[my(attr = 7, items = 8)]").unwrap();
        let read = Attributes::from_attributes(&attrs).unwrap();
        assert_eq!((read.attr, read.items), (7, 8));
        let attrs = syn::parse::Parser::parse_str(syn::Attribute::parse_outer, "#[my(a = 1, keys = 2)]").unwrap();
        let read = Flattening::from_attributes(&attrs).unwrap();
        assert_eq!((read.attr, read.shared.keys, read.shared.item), (1, 2, 0));
        let attrs = syn::parse::Parser::parse_str(syn::Attribute::parse_outer, "#[attr(1)]").unwrap();
        assert!(WholeOnly::from_attributes(&attrs).unwrap().attr.is_some());
    }
}
