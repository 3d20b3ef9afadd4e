//! `#[derive(Defaults)]`: a `Default` impl whose fields take the values their
//! `#[default ...]` attributes give, and whose enum starts at its `#[default]` variant.

mod options;

use proc_macro2::TokenStream;
use quorbet::ast::{Data, Fields, Style};
use quorbet::{Error, FromDeriveInput, Result};
use quote::{quote, quote_spanned, ToTokens};

use self::options::{DefaultValue, DefaultsField, DefaultsInput, DefaultsVariant};

pub fn expand(input: TokenStream) -> TokenStream {
    let input = match syn::parse2::<syn::DeriveInput>(input) {
        Ok(input) => input,
        Err(error) => return error.to_compile_error(),
    };
    match DefaultsInput::from_derive_input(&input).and_then(|input| generate(&input)) {
        Ok(tokens) => tokens,
        Err(error) => error.write_errors(),
    }
}

fn generate(input: &DefaultsInput) -> Result<TokenStream> {
    let ident = &input.ident;
    let body = match &input.data {
        Data::Struct(fields) => construct(quote!(Self), fields),
        Data::Enum(variants) => {
            let variant = default_variant(ident, variants)?;
            let name = &variant.ident;
            construct(quote!(Self::#name), &variant.fields)
        }
    };
    let (impl_generics, ty_generics, where_clause) = input.generics.split_for_impl();
    Ok(quote! {
        impl #impl_generics ::core::default::Default for #ident #ty_generics #where_clause {
            fn default() -> Self {
                #body
            }
        }
    })
}

/// The one variant marked `#[default]`; none is an error at the enum, several at each
/// marked variant.
fn default_variant<'a>(enum_name: &syn::Ident, variants: &'a [DefaultsVariant]) -> Result<&'a DefaultsVariant> {
    let marked: Vec<&DefaultsVariant> = variants.iter().filter(|v| v.default.is_present()).collect();
    match marked[..] {
        [only] => Ok(only),
        [] => Err(Error::custom("mark the variant that `default()` returns with `#[default]`")
            .with_span(enum_name)),
        _ => Err(Error::multiple(
            marked
                .iter()
                .map(|variant| Error::custom("only one variant can be `#[default]`").with_span(&variant.ident))
                .collect(),
        )),
    }
}

/// `path { a: value, ... }`, `path(value, ...)` or `path`, each value the field's default.
fn construct(path: TokenStream, fields: &Fields<DefaultsField>) -> TokenStream {
    let values = fields.iter().map(|field| {
        let value = value_of(field);
        match &field.ident {
            Some(name) => quote!(#name: #value),
            None => value,
        }
    });
    match fields.style {
        Style::Struct => quote!(#path { #(#values),* }),
        Style::Tuple => quote!(#path ( #(#values),* )),
        Style::Unit => path,
    }
}

/// The field's value: its default as written, a string literal through `Into`, or
/// `Default::default()`; each spanned at what the user wrote, so a type mismatch points
/// at the value.
fn value_of(field: &DefaultsField) -> TokenStream {
    match &field.default {
        None => quote!(::core::default::Default::default()),
        Some(DefaultValue::Literal(syn::Lit::Str(text))) => {
            quote_spanned!(text.span()=> ::core::convert::Into::into(#text))
        }
        Some(DefaultValue::Literal(lit)) => lit.to_token_stream(),
        Some(DefaultValue::Expr(expr)) => expr.to_token_stream(),
    }
}
