//! The options of a `#[derive(Builder)]`, read by quorbet's derives.
#![deny(warnings)]

use quorbet::ast::Data;
use quorbet::{FromDeriveInput, FromField, FromMeta};
use quote::ToTokens;

/// How the generated setters take their value.
#[derive(Debug, Default, PartialEq, FromMeta)]
#[quorbet(rename_all = "kebab-case")]
pub enum Setter {
    #[default]
    ByValue,
    ByRef,
}

#[derive(FromField)]
#[quorbet(attributes(builder))]
pub struct FieldOpts {
    pub ident: Option<syn::Ident>,
    pub ty: syn::Type,
    #[quorbet(default)]
    pub skip: bool,
    #[quorbet(default)]
    pub rename: Option<String>,
}

#[derive(FromDeriveInput)]
#[quorbet(attributes(builder), supports(struct_named))]
pub struct BuilderOpts {
    pub ident: syn::Ident,
    pub data: Data<(), FieldOpts>,
    #[quorbet(default)]
    pub name: Option<String>,
    #[quorbet(default)]
    pub setter: Setter,
}

impl BuilderOpts {
    /// The builder's name: `name`, or the struct's name and `Builder`.
    pub fn builder_name(&self) -> String {
        self.name.clone().unwrap_or_else(|| format!("{}Builder", self.ident))
    }

    /// The setters, one per field not skipped: `name: type`.
    pub fn setters(&self) -> Vec<String> {
        let fields = self.data.as_ref().take_struct().expect("a named struct");
        fields
            .iter()
            .filter(|field| !field.skip)
            .map(|field| {
                let ident = field.ident.as_ref().expect("a named field").to_string();
                let ty = field.ty.to_token_stream();
                format!("{}: {ty}", field.rename.clone().unwrap_or(ident))
            })
            .collect()
    }
}
