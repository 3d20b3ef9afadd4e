//! `PathTokens`: a path that prints as its tokens and displays as its name.

use core::fmt;

use proc_macro2::TokenStream;
use quote::ToTokens;

use super::write_path;

/// A path as [`EmitTokens`](crate::EmitTokens) gives it: its tokens, unchanged, by
/// [`ToTokens`], and its name by `Display`, with the rule of
/// [`path_to_string`](super::path_to_string).
/// Hidden with the trait, for generated code alone.
///
/// ```
/// use quorbet::util::PathTokens;
///
/// let path: syn::Path = syn::parse_quote!(std::vec::Vec<u8>);
/// assert_eq!(PathTokens::from(path).to_string(), "std::vec::Vec");
/// ```
#[doc(hidden)]
#[derive(Clone)]
pub struct PathTokens(syn::Path);

impl PathTokens {
    /// The path itself.
    pub fn into_path(self) -> syn::Path {
        self.0
    }
}

impl From<syn::Path> for PathTokens {
    fn from(path: syn::Path) -> Self {
        PathTokens(path)
    }
}

impl ToTokens for PathTokens {
    fn to_tokens(&self, tokens: &mut TokenStream) {
        self.0.to_tokens(tokens);
    }
}

impl fmt::Display for PathTokens {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        write_path(f, &self.0)
    }
}

/// `PathTokens(a::b)`: `syn` paths have no `Debug` without its "extra-traits".
impl fmt::Debug for PathTokens {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(f, "PathTokens({self})")
    }
}
