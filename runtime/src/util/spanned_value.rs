//! `SpannedValue`: a value read from a meta item, with the span of that item.

use core::ops::Deref;

use proc_macro2::{Punct, Spacing, Span, TokenStream};
use quote::ToTokens;
use syn::Lit;

use crate::error::node_span;
use crate::syntax::{MetaNode, NestedNode};
use crate::{Error, FromMeta, Result};

/// A value together with the place it was read from, so that a check made after
/// parsing can be reported there.
///
/// It reads what `T` reads and refuses what `T` refuses, with the same errors. A
/// value read by [`from_meta`](FromMeta::from_meta) records the whole item, as in
/// `timeout = 30`; one read as an item of a list, as each of `sizes(1, -2)` is for a
/// `Vec<SpannedValue<i8>>`, records that item (the literal, or the word); one read
/// by `from_value` records the literal, and one read by `from_expr` the expression. Reached by an operation that is given no
/// node (`from_word`, `from_string`, ...), it records the call site.
///
/// ```
/// use quorbet::{util::SpannedValue, Error, FromMeta};
///
/// let timeout = SpannedValue::<u32>::from_meta(&syn::parse_quote!(timeout = 90)).unwrap();
/// assert_eq!(*timeout, 90);
/// let error = timeout.span_error(Error::custom("at most 60 seconds"));
/// assert!(error.has_span());
/// ```
#[derive(Debug, Clone, Copy)]
pub struct SpannedValue<T> {
    value: T,
    /// The first and last token of the item, which an error spans to underline the
    /// whole item on stable Rust, where spans do not join.
    ends: (Span, Span),
}

impl<T> SpannedValue<T> {
    /// `value`, read from the place `span` covers.
    pub fn new(value: T, span: Span) -> Self {
        SpannedValue {
            value,
            ends: (span, span),
        }
    }

    /// The span of the item: from its first token to its last where the compiler
    /// joins spans, and its first token where it does not.
    pub fn span(&self) -> Span {
        let (first, last) = self.ends;
        first.join(last).unwrap_or(first)
    }

    /// The value.
    pub fn into_inner(self) -> T {
        self.value
    }

    /// `error`, spanned from the first to the last token of the item unless it
    /// already has a span, as [`Error::with_span`] spans an error at a node.
    pub fn span_error(&self, error: Error) -> Error {
        error.spanned_at(&Ends(self.ends))
    }

    fn at<N: ToTokens + ?Sized>(node: &N, value: Result<T>) -> Result<Self> {
        let ends = ends(node.to_token_stream());
        value.map(|value| SpannedValue { value, ends })
    }

    fn at_call_site(value: Result<T>) -> Result<Self> {
        value.map(|value| SpannedValue::new(value, Span::call_site()))
    }
}

/// The spans of the first and last token tree of a node, the call site for none.
fn ends(tokens: TokenStream) -> (Span, Span) {
    match node_span(tokens) {
        Some(ends) => ends,
        None => (Span::call_site(), Span::call_site()),
    }
}

/// Two tokens at a recorded first and last span: what [`Error::with_span`] takes
/// the ends of a node from.
struct Ends((Span, Span));

impl ToTokens for Ends {
    fn to_tokens(&self, tokens: &mut TokenStream) {
        let (first, last) = self.0;
        marker(first).to_tokens(tokens);
        marker(last).to_tokens(tokens);
    }
}

/// A `#` that stands for the token at `span`.
fn marker(span: Span) -> Punct {
    let mut punct = Punct::new('#', Spacing::Alone);
    punct.set_span(span);
    punct
}

impl<T: FromMeta> FromMeta for SpannedValue<T> {
    fn from_meta(item: &MetaNode) -> Result<Self> {
        Self::at(item, T::from_meta(item))
    }

    fn from_nested(item: &NestedNode) -> Result<Self> {
        Self::at(item, T::from_nested(item))
    }

    fn from_value(value: &Lit) -> Result<Self> {
        Self::at(value, T::from_value(value))
    }

    fn from_expr(expr: &syn::Expr) -> Result<Self> {
        Self::at(expr, T::from_expr(expr))
    }

    fn from_word() -> Result<Self> {
        Self::at_call_site(T::from_word())
    }

    fn from_list(items: &[NestedNode]) -> Result<Self> {
        Self::at_call_site(T::from_list(items))
    }

    fn from_string(value: &str) -> Result<Self> {
        Self::at_call_site(T::from_string(value))
    }

    fn from_char(value: char) -> Result<Self> {
        Self::at_call_site(T::from_char(value))
    }

    fn from_bool(value: bool) -> Result<Self> {
        Self::at_call_site(T::from_bool(value))
    }
}

impl<T> Deref for SpannedValue<T> {
    type Target = T;

    fn deref(&self) -> &T {
        &self.value
    }
}

impl<T> AsRef<T> for SpannedValue<T> {
    fn as_ref(&self) -> &T {
        &self.value
    }
}
