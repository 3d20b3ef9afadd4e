//! The input of `#[derive(Retryable)]` as plain types: quorbet's node-reading derives
//! fill them from the enum, its variants and their fields, with every `#[retryable(...)]`.

use std::time::Duration;

use proc_macro2::TokenStream;
use quorbet::ast::{Data, Fields};
use quorbet::syntax::MetaNode;
use quorbet::{Error, FromDeriveInput, FromField, FromMeta, FromVariant, Result};
use quote::ToTokens;

use crate::delay::read_delay;

/// The enum, with the defaults that `#[retryable(...)]` on it gives every variant.
/// `supports(enum_any)` turns away a struct or a union with the shape error.
#[derive(FromDeriveInput)]
#[quorbet(attributes(retryable), supports(enum_any))]
pub struct RetryableEnum {
    pub ident: syn::Ident,
    pub generics: syn::Generics,
    pub data: Data<RetryableVariant, ()>,
    /// Every variant is transient unless it says `transient = false`.
    #[quorbet(default)]
    pub transient: bool,
    /// The pause before retrying a transient variant that sets none.
    #[quorbet(default, with = "given_delay", map = "Some")]
    pub after: Option<Given<Duration>>,
    /// The attempts for a transient variant that sets none.
    #[quorbet(default, with = "given_attempts", map = "Some")]
    pub max_attempts: Option<Given<u32>>,
}

/// One variant with its `#[retryable(...)]` and its doc comment, which
/// `forward_attrs(doc)` hands over unparsed.
#[derive(FromVariant)]
#[quorbet(attributes(retryable), forward_attrs(doc))]
pub struct RetryableVariant {
    pub ident: syn::Ident,
    pub fields: Fields<RetryableField>,
    pub attrs: Vec<syn::Attribute>,
    /// `transient` or `transient = false`; left out, the enum's setting holds.
    #[quorbet(default)]
    pub transient: Option<bool>,
    #[quorbet(default, with = "given_delay", map = "Some")]
    pub after: Option<Given<Duration>>,
    #[quorbet(default, with = "given_attempts", map = "Some")]
    pub max_attempts: Option<Given<u32>>,
}

/// One field of a variant; `#[retryable(retry_after)]` marks the one whose value is
/// the pause the error asks for.
#[derive(FromField)]
#[quorbet(attributes(retryable))]
pub struct RetryableField {
    pub ident: Option<syn::Ident>,
    pub ty: syn::Type,
    #[quorbet(default, with = "given_word", map = "Some")]
    pub retry_after: Option<Given<()>>,
}

/// A field marked `#[retryable(retry_after)]`.
pub struct DelayField<'a> {
    /// Its name, or its index in a tuple variant: what a pattern binds it by.
    pub member: syn::Member,
    pub ty: &'a syn::Type,
    /// The `retry_after` that marks it.
    pub mark: &'a TokenStream,
}

/// A value with the tokens of the option that gave it, so that a later check can
/// point at the whole option.
pub struct Given<T> {
    pub value: T,
    pub tokens: TokenStream,
}

impl<T> Given<T> {
    fn new(value: T, item: &MetaNode) -> Self {
        Given {
            value,
            tokens: item.to_token_stream(),
        }
    }
}

/// A bare word, as in `retry_after`.
fn given_word(item: &MetaNode) -> Result<Given<()>> {
    <()>::from_meta(item).map(|()| Given::new((), item))
}

fn given_delay(item: &MetaNode) -> Result<Given<Duration>> {
    read_delay(item).map(|delay| Given::new(delay, item))
}

/// A count of zero would mean "never run the body".
fn given_attempts(item: &MetaNode) -> Result<Given<u32>> {
    match u32::from_meta(item)? {
        0 => Err(Error::custom("Expected a number of at least 1")),
        count => Ok(Given::new(count, item)),
    }
}

impl RetryableEnum {
    /// The variants in source order; `supports(enum_any)` has let only enums through.
    pub fn variants(&self) -> &[RetryableVariant] {
        match &self.data {
            Data::Enum(variants) => variants,
            Data::Struct(_) => &[],
        }
    }
}

impl RetryableVariant {
    /// Whether the variant is retried: its own `transient`, else the enum's.
    pub fn is_transient(&self, options: &RetryableEnum) -> bool {
        self.transient.unwrap_or(options.transient)
    }

    /// The fields marked `#[retryable(retry_after)]`, in order.
    pub fn delay_fields(&self) -> impl Iterator<Item = DelayField<'_>> {
        self.fields.iter().enumerate().filter_map(|(index, field)| {
            Some(DelayField {
                member: field.member(index),
                ty: &field.ty,
                mark: &field.retry_after.as_ref()?.tokens,
            })
        })
    }
}

impl RetryableField {
    /// The name of a named field, the index of a tuple field.
    pub fn member(&self, index: usize) -> syn::Member {
        match &self.ident {
            Some(ident) => syn::Member::Named(ident.clone()),
            None => syn::Member::Unnamed(index.into()),
        }
    }
}
