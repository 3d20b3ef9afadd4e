//! `EmitTokens`: a path turned into tokens that also display as the path's name.

use core::fmt;

use quote::ToTokens;

use crate::util::PathTokens;

/// Turns a syntax node into tokens that also display as the node's name.
///
/// Hidden from the documentation: it may change with the code the derives generate.
/// Macros name a path with [`path_to_string`](crate::util::path_to_string) instead.
///
/// `ToString::to_string(&attr.path().clone().into_tokens())` is the name under which
/// the attribute walk matches an attribute against the names of `attributes(...)`;
/// generated code gets the same text from [`PathName`](crate::util::PathName), which
/// neither clones the path nor allocates. A path displays as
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
