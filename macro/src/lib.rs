//! The derive macros of quorbet.
//!
//! This crate is only the compiler's side of the bridge: it writes the input token
//! stream as bridge records, lets the engine expand it, and rebuilds the output
//! tokens, taking spans and copied tokens from a table of the input's tokens. All
//! parsing and code generation happen in the engine (`quorbet_core`).

#![warn(missing_docs)]

extern crate proc_macro;

mod shim;

use proc_macro::TokenStream;
use quorbet_core::Derive;

/// Implements `quorbet::FromMeta` for a struct or enum of options.
#[proc_macro_derive(FromMeta, attributes(quorbet))]
pub fn derive_from_meta(input: TokenStream) -> TokenStream {
    shim::expand(Derive::FromMeta, input)
}

/// Retired: reports that `FromMeta` replaces it.
#[proc_macro_derive(FromMetaItem, attributes(quorbet))]
pub fn derive_from_meta_item(input: TokenStream) -> TokenStream {
    // Retired: the input is dropped unread and the engine reports the replacement.
    drop(input);
    shim::expand(Derive::FromMetaItem, TokenStream::new())
}

/// Implements `quorbet::FromAttributes` for a struct of options.
#[proc_macro_derive(FromAttributes, attributes(quorbet))]
pub fn derive_from_attributes(input: TokenStream) -> TokenStream {
    shim::expand(Derive::FromAttributes, input)
}

/// Implements `quorbet::FromDeriveInput` for a struct of options.
#[proc_macro_derive(FromDeriveInput, attributes(quorbet))]
pub fn derive_from_input(input: TokenStream) -> TokenStream {
    shim::expand(Derive::FromDeriveInput, input)
}

/// Implements `quorbet::FromField` for a struct of options.
#[proc_macro_derive(FromField, attributes(quorbet))]
pub fn derive_field(input: TokenStream) -> TokenStream {
    shim::expand(Derive::FromField, input)
}

/// Implements `quorbet::FromTypeParam` for a struct of options.
#[proc_macro_derive(FromTypeParam, attributes(quorbet))]
pub fn derive_type_param(input: TokenStream) -> TokenStream {
    shim::expand(Derive::FromTypeParam, input)
}

/// Implements `quorbet::FromVariant` for a struct of options.
#[proc_macro_derive(FromVariant, attributes(quorbet))]
pub fn derive_variant(input: TokenStream) -> TokenStream {
    shim::expand(Derive::FromVariant, input)
}
