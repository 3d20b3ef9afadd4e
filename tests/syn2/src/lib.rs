//! The options of a `#[derive(Model)]` on syn 2, read by every derive of quorbet: the
//! item with `FromDeriveInput`, its type parameters with `FromTypeParam` (their
//! defaults included), its fields and variants with `FromField` and `FromVariant`,
//! nested options with `FromMeta` and a field's own attributes with `FromAttributes`.
//!
//! The seventh derive, `FromMetaItem`, is retired and fails on any declaration, on
//! syn 2 as on syn 3:
//!
//! ```compile_fail
//! #[derive(quorbet::FromMetaItem)]
//! struct Opts {
//!     name: String,
//! }
//! ```
//!
//! while the same declaration under `FromMeta` compiles and reads:
//!
//! ```
//! use quorbet::{syntax::MetaNode, FromMeta};
//!
//! #[derive(FromMeta)]
//! struct Opts {
//!     name: String,
//! }
//!
//! let item: MetaNode = syn::parse_quote!(opts(name = "x"));
//! assert_eq!(Opts::from_meta(&item).unwrap().name, "x");
//! ```
#![deny(warnings)]

use proc_macro2::TokenStream;
use quorbet::ast::{Data, Fields};
use quorbet::util::Flag;
use quorbet::{
    Error, FromAttributes, FromDeriveInput, FromField, FromGenerics, FromMeta, FromTypeParam,
    FromVariant, Result,
};
use quote::{quote, ToTokens};

/// How a model is shown, from a string (`show = "debug-map"`) or a word (`show = plain`).
#[derive(Debug, Default, PartialEq, FromMeta)]
#[quorbet(rename_all = "kebab-case")]
pub enum Show {
    #[default]
    Plain,
    DebugMap,
}

/// `limits(max = 8, tag = "a", tag = "b")`.
#[derive(Debug, Default, PartialEq, FromMeta)]
pub struct Limits {
    #[quorbet(default)]
    pub max: Option<u32>,
    #[quorbet(default, multiple, rename = "tag")]
    pub tags: Vec<String>,
}

/// A type parameter: `#[model(skip)] T: Clone = String`.
#[derive(FromTypeParam)]
#[quorbet(attributes(model))]
pub struct ParamOpts {
    pub ident: syn::Ident,
    pub bounds: Vec<syn::TypeParamBound>,
    pub default: Option<syn::Type>,
    #[quorbet(default)]
    pub skip: Flag,
}

/// The type parameters of the item, each read by [`ParamOpts`], every error kept.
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

/// A field's `#[column(...)]`, read apart from its `#[model(...)]`.
#[derive(Debug, Default, PartialEq, FromAttributes)]
#[quorbet(attributes(column))]
pub struct Column {
    #[quorbet(default)]
    pub name: Option<String>,
    #[quorbet(default)]
    pub index: bool,
}

/// A field: `#[model(rename = "...", skip)]`, its doc comments and `#[column]`
/// forwarded.
#[derive(FromField)]
#[quorbet(attributes(model), forward_attrs(doc, column))]
pub struct FieldOpts {
    pub ident: Option<syn::Ident>,
    pub ty: syn::Type,
    pub vis: syn::Visibility,
    pub attrs: Vec<syn::Attribute>,
    #[quorbet(default)]
    pub rename: Option<String>,
    #[quorbet(default)]
    pub skip: Flag,
}

/// A variant: `#[model(show = ...)]`, its discriminant and fields.
#[derive(FromVariant)]
#[quorbet(attributes(model))]
pub struct VariantOpts {
    pub ident: syn::Ident,
    pub discriminant: Option<syn::Expr>,
    pub fields: Fields<FieldOpts>,
    #[quorbet(default)]
    pub show: Option<Show>,
}

/// The item: `#[model(show = ..., limits(...))]` on a named struct or an enum.
#[derive(FromDeriveInput)]
#[quorbet(attributes(model), supports(struct_named, enum_any))]
pub struct ModelOpts {
    pub ident: syn::Ident,
    pub vis: syn::Visibility,
    pub generics: Params,
    pub data: Data<VariantOpts, FieldOpts>,
    #[quorbet(default)]
    pub show: Show,
    #[quorbet(default)]
    pub limits: Limits,
}

/// The body of `#[proc_macro_derive(Model, attributes(model, column))]`: a
/// `describe()` that lists the item's parts, or one compile error per problem.
pub fn derive_model(input: TokenStream) -> TokenStream {
    let input = match syn::parse2::<syn::DeriveInput>(input) {
        Ok(input) => input,
        Err(error) => return error.to_compile_error(),
    };
    match describe(&input) {
        Ok(lines) => {
            let ident = &input.ident;
            let (impl_generics, ty_generics, where_clause) = input.generics.split_for_impl();
            quote! {
                impl #impl_generics #ident #ty_generics #where_clause {
                    pub fn describe() -> &'static [&'static str] { &[#(#lines),*] }
                }
            }
        }
        Err(error) => error.write_errors(),
    }
}

/// One line per part of the item, as `describe()` returns them.
pub fn describe(input: &syn::DeriveInput) -> Result<Vec<String>> {
    let opts = ModelOpts::from_derive_input(input)?;
    let mut lines = vec![format!("{} {:?} {:?}", opts.ident, opts.show, opts.limits)];
    for param in opts.generics.0.iter().filter(|param| !param.skip.is_present()) {
        let default = param.default.as_ref().map(|ty| ty.to_token_stream().to_string());
        lines.push(format!("param {} bounds {} default {:?}", param.ident, param.bounds.len(), default));
    }
    let mut errors = Error::accumulator();
    match opts.data {
        Data::Struct(fields) => {
            for field in fields.iter().filter(|field| !field.skip.is_present()) {
                lines.push(field_line(field, &mut errors));
            }
        }
        Data::Enum(variants) => {
            for variant in variants {
                let discriminant = variant.discriminant.map(|expr| expr.to_token_stream().to_string());
                lines.push(format!(
                    "variant {} {:?} {:?} fields {}",
                    variant.ident,
                    variant.show,
                    discriminant,
                    variant.fields.len()
                ));
            }
        }
    }
    errors.finish_with(lines)
}

fn field_line(field: &FieldOpts, errors: &mut quorbet::error::Accumulator) -> String {
    let name = match (&field.rename, &field.ident) {
        (Some(rename), _) => rename.clone(),
        (None, Some(ident)) => ident.to_string(),
        (None, None) => "_".to_owned(),
    };
    let column = errors.handle(Column::from_attributes(&field.attrs)).unwrap_or_default();
    let docs = field.attrs.iter().filter(|attr| attr.path().is_ident("doc")).count();
    format!(
        "field {name}: {} {} docs {docs} column {column:?}",
        field.ty.to_token_stream(),
        field.vis.to_token_stream(),
    )
}
