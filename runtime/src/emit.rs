//! `EmitTokens`: the conversion through which generated code renders an attribute's
//! path as the text it compares with the attribute names it reads.

use core::fmt;

use quote::ToTokens;

use crate::util::PathTokens;

/// Turns a syntax node into tokens that also display as the node's name.
///
/// Only for generated code, hence hidden from the documentation: it may change with
/// the code the derives generate. Macros name a path with
/// [`path_to_string`](crate::util::path_to_string) instead.
///
/// Generated code brings it into scope with `use ::quorbet::EmitTokens;` and matches
/// `ToString::to_string(&attr.path().clone().into_tokens())` against the names of
/// `attributes(...)`. A path therefore displays as
/// [`path_to_string`](crate::util::path_to_string) renders it: segments joined by
/// `::` with no spaces, no leading `::`, no generic arguments. So `#[a::b(...)]` is
/// read by `attributes(a::b)`, which a token stream's own display, `a :: b`, would miss.
///
/// ```
/// use quorbet::EmitTokens;
/// use quote::ToTokens;
///
/// let path: syn::Path = syn::parse_quote!(::a::b);
/// let tokens = path.into_tokens();
/// assert_eq!(tokens.to_string(), "a::b");
/// assert_eq!(tokens.to_token_stream().to_string(), ":: a :: b");
/// ```
#[doc(hidden)]
pub trait EmitTokens {
    /// The tokens of the node, printable both as tokens and as the node's name.
    type Tokens: ToTokens + fmt::Display;

    /// Consumes the node into its tokens.
    fn into_tokens(self) -> Self::Tokens;
}

impl EmitTokens for syn::Path {
    type Tokens = PathTokens;

    fn into_tokens(self) -> PathTokens {
        PathTokens::from(self)
    }
}
