//! The options of a `#[derive(Wrapper)]` on syn 2: the item, its fields and its type
//! parameters, read by quorbet's derives.
#![deny(warnings)]

use quorbet::ast::Data;
use quorbet::{Error, FromDeriveInput, FromField, FromGenerics, FromTypeParam, Result};

/// A type parameter, `#[wrapper(inner)] T = u8`.
#[derive(FromTypeParam)]
#[quorbet(attributes(wrapper))]
pub struct ParamOpts {
    pub ident: syn::Ident,
    pub default: Option<syn::Type>,
    #[quorbet(default)]
    pub inner: bool,
}

/// The item's type parameters.
pub struct Params(pub Vec<ParamOpts>);

impl FromGenerics for Params {
    fn from_generics(generics: &syn::Generics) -> Result<Self> {
        let mut errors = Error::accumulator();
        let params = generics
            .type_params()
            .filter_map(|param| errors.handle(ParamOpts::from_type_param(param)))
            .collect();
        errors.finish_with(Params(params))
    }
}

/// A field, `#[wrapper(rename = "...")]`.
#[derive(FromField)]
#[quorbet(attributes(wrapper))]
pub struct FieldOpts {
    pub ident: Option<syn::Ident>,
    #[quorbet(default)]
    pub rename: Option<String>,
}

/// The item, a struct with named fields.
#[derive(FromDeriveInput)]
#[quorbet(attributes(wrapper), supports(struct_named))]
pub struct WrapperOpts {
    pub ident: syn::Ident,
    pub generics: Params,
    pub data: Data<(), FieldOpts>,
}

impl WrapperOpts {
    /// `T = u8` for each parameter marked `inner`, `T` without a default.
    pub fn inner_params(&self) -> Vec<String> {
        self.generics
            .0
            .iter()
            .filter(|param| param.inner)
            .map(|param| match &param.default {
                Some(ty) => format!("{} = {}", param.ident, quote::quote!(#ty)),
                None => param.ident.to_string(),
            })
            .collect()
    }

    /// Each field's name, renamed or its own.
    pub fn field_names(&self) -> Vec<String> {
        let fields = self.data.as_ref().take_struct().expect("a named struct");
        fields
            .iter()
            .map(|field| match (&field.rename, &field.ident) {
                (Some(rename), _) => rename.clone(),
                (None, ident) => ident.as_ref().expect("a named field").to_string(),
            })
            .collect()
    }
}
