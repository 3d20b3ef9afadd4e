//! `MetaLit`, the literal of a meta item, which keeps the two tokens of a negative
//! number so that its span runs from the `-` to the number.

use core::fmt;
use core::ops::Deref;

use proc_macro2::{Literal, Punct, TokenStream, TokenTree};
use quote::ToTokens;
use syn::buffer::Cursor;
use syn::parse::{Parse, ParseStream};
use syn::Lit;

/// The literal of a meta item: the value of a name-value or a literal item of a list.
///
/// It reads as one [`syn::Lit`], `-1` included, and derefs to it, so it goes wherever a
/// `&syn::Lit` is expected, as to [`FromMeta::from_value`](crate::FromMeta::from_value).
/// A negative number is two tokens in the source, `-` and the number. syn makes them
/// one literal token, and where the compiler cannot join spans (stable Rust) that token
/// is spanned at the `-` alone. A `MetaLit` parsed from tokens keeps both, so it prints
/// as `-` and the number with their own spans and
/// [`Error::with_span`](crate::Error::with_span) at it covers the whole value.
#[derive(Clone)]
pub struct MetaLit {
    lit: Lit,
    /// The `-` and the number of a negative number, as they stand in the source.
    negative: Option<(Punct, Literal)>,
}

impl MetaLit {
    /// The literal, `-1` as one literal.
    pub fn lit(&self) -> &Lit {
        &self.lit
    }

    /// Whether the literal is a `-` and a number whose two tokens it keeps.
    pub(crate) fn is_negative(&self) -> bool {
        self.negative.is_some()
    }
}

/// A literal that was not parsed from tokens, as the value of an attribute `#[x = -1]`
/// whose tokens syn has already made one: it prints as that literal's one token.
impl From<Lit> for MetaLit {
    fn from(lit: Lit) -> Self {
        MetaLit {
            lit,
            negative: None,
        }
    }
}

impl Deref for MetaLit {
    type Target = Lit;

    fn deref(&self) -> &Lit {
        &self.lit
    }
}

/// The `-` and the literal after it, where the cursor stands at a `-`. syn reads
/// `-1` from the same two tokens, seeing through invisible groups as this does.
fn negative_number(cursor: Cursor) -> Option<(Punct, Literal)> {
    let (minus, rest) = cursor.punct()?;
    if minus.as_char() != '-' {
        return None;
    }
    let (number, _) = rest.literal()?;
    Some((minus, number))
}

impl Parse for MetaLit {
    fn parse(input: ParseStream) -> syn::Result<Self> {
        let negative = negative_number(input.cursor());
        Ok(MetaLit {
            lit: input.parse()?,
            negative,
        })
    }
}

impl ToTokens for MetaLit {
    fn to_tokens(&self, tokens: &mut TokenStream) {
        match &self.negative {
            Some((minus, number)) => tokens.extend([
                TokenTree::Punct(minus.clone()),
                TokenTree::Literal(number.clone()),
            ]),
            None => self.lit.to_tokens(tokens),
        }
    }
}

impl fmt::Debug for MetaLit {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(f, "MetaLit(`{}`)", self.to_token_stream())
    }
}
