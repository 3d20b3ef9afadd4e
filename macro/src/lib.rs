//! The derive macros of quorbet.
//!
//! This crate is only the seven entry points: each hands its input tokens to
//! `quorbet_bridge`, which writes them as bridge records, lets the engine expand them,
//! and rebuilds the output tokens, taking spans and copied tokens from a table of the
//! input's tokens. All parsing and code generation happen in the engine
//! (`quorbet_core`). The conversion lives in the bridge, which compiles while the
//! engine does, so that this crate, which links the engine, has little left to compile.
//!
//! Use these derives through `quorbet`, which re-exports each of them next to the
//! runtime their generated code calls, and documents their options.

// The derives carry their one-line docs only under `cfg(doc)` (see below), so the
// lint runs where they exist.
#![cfg_attr(doc, warn(missing_docs))]

extern crate proc_macro;

use proc_macro::TokenStream;
use quorbet_bridge::{expand_tokens, Derive};
// Links the engine that quorbet_bridge calls.
use quorbet_core as _;

// Only this crate's own pages show the line: `quorbet` documents each derive on
// its re-export, and compiles this crate without `cfg(doc)` when it is documented.
#[cfg_attr(
    doc,
    doc = "The `FromMeta` derive: use it as `quorbet::FromMeta`, whose page lists its options."
)]
#[proc_macro_derive(FromMeta, attributes(quorbet))]
pub fn derive_from_meta(input: TokenStream) -> TokenStream {
    expand_tokens(Derive::FromMeta, input)
}

#[cfg_attr(
    doc,
    doc = "The retired `FromMetaItem` derive, which only reports that `quorbet::FromMeta` replaces it."
)]
#[proc_macro_derive(FromMetaItem, attributes(quorbet))]
pub fn derive_from_meta_item(input: TokenStream) -> TokenStream {
    // Retired: the input is dropped unread and the engine reports the replacement.
    drop(input);
    expand_tokens(Derive::FromMetaItem, TokenStream::new())
}

#[cfg_attr(
    doc,
    doc = "The `FromAttributes` derive: use it as `quorbet::FromAttributes`, whose page lists its options."
)]
#[proc_macro_derive(FromAttributes, attributes(quorbet))]
pub fn derive_from_attributes(input: TokenStream) -> TokenStream {
    expand_tokens(Derive::FromAttributes, input)
}

#[cfg_attr(
    doc,
    doc = "The `FromDeriveInput` derive: use it as `quorbet::FromDeriveInput`, whose page lists its options."
)]
#[proc_macro_derive(FromDeriveInput, attributes(quorbet))]
pub fn derive_from_input(input: TokenStream) -> TokenStream {
    expand_tokens(Derive::FromDeriveInput, input)
}

#[cfg_attr(
    doc,
    doc = "The `FromField` derive: use it as `quorbet::FromField`, whose page lists its options."
)]
#[proc_macro_derive(FromField, attributes(quorbet))]
pub fn derive_field(input: TokenStream) -> TokenStream {
    expand_tokens(Derive::FromField, input)
}

#[cfg_attr(
    doc,
    doc = "The `FromTypeParam` derive: use it as `quorbet::FromTypeParam`, whose page lists its options."
)]
#[proc_macro_derive(FromTypeParam, attributes(quorbet))]
pub fn derive_type_param(input: TokenStream) -> TokenStream {
    expand_tokens(Derive::FromTypeParam, input)
}

#[cfg_attr(
    doc,
    doc = "The `FromVariant` derive: use it as `quorbet::FromVariant`, whose page lists its options."
)]
#[proc_macro_derive(FromVariant, attributes(quorbet))]
pub fn derive_variant(input: TokenStream) -> TokenStream {
    expand_tokens(Derive::FromVariant, input)
}
