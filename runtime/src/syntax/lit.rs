//! `MetaLit`, the literal of a meta item, which keeps the two tokens of a negative
//! number so that its span runs from the `-` to the number.

use core::fmt;
use core::ops::Deref;
use core::cell::OnceCell;

use proc_macro2::{Literal, Punct, TokenStream};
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
    source: Source,
    /// The `-` and the number of a negative number, as they stand in the source.
    negative: Option<(Punct, Literal)>,
}

#[derive(Clone)]
enum Source {
    /// A literal already read.
    Lit(Lit),
    /// A literal token, read into a `Lit` when first asked for: a string value is
    /// taken from the token's text without it, see [`MetaLit::plain_string`].
    Token { token: Literal, lit: OnceCell<Lit> },
}

// A cell, not a lock: the tokens are neither `Send` nor `Sync`, so no other thread can
// reach it, and a cell costs far less to compile. A literal that fails to read
// leaves the cell empty, so a panic breaks nothing: the literal stays unwind-safe,
// as it was with a lock.
impl core::panic::RefUnwindSafe for Source {}

impl MetaLit {
    /// The literal, `-1` as one literal.
    pub fn lit(&self) -> &Lit {
        match &self.source {
            Source::Lit(lit) => lit,
            Source::Token { token, lit } => lit.get_or_init(|| Lit::new(token.clone())),
        }
    }

    /// Whether the literal is a `-` and a number whose two tokens it keeps.
    pub(crate) fn is_negative(&self) -> bool {
        self.negative.is_some()
    }

    /// The literal of one literal token, as `Lit::new` reads it.
    pub(crate) fn from_token(token: Literal) -> Self {
        MetaLit {
            source: Source::Token {
                token,
                lit: OnceCell::new(),
            },
            negative: None,
        }
    }

    /// The contents of a plain string literal, `"..."` with no escape, carriage
    /// return or suffix, taken from its token's text; `None` for any other literal,
    /// whose contents a conversion reads from [`lit`](Self::lit).
    pub(crate) fn plain_string(&self) -> Option<String> {
        match &self.source {
            Source::Token { token, .. } => plain_string_contents(token.to_string()),
            Source::Lit(Lit::Str(text)) => plain_string_contents(text.token().to_string()),
            Source::Lit(_) => None,
        }
    }
}

/// The contents of a plain string literal from its source text, which are that text
/// without the quotes; `None` for any other literal, and for a string with an escape,
/// a suffix or a carriage return, which unescaping drops before a line feed.
pub(crate) fn plain_string_contents(source: String) -> Option<String> {
    // A loop over the bytes, which for these ASCII characters finds what a search of
    // the chars would, without compiling `str`'s pattern searchers.
    let [b'"', contents @ .., b'"'] = source.as_bytes() else {
        return None;
    };
    for byte in contents {
        if matches!(byte, b'\\' | b'\r' | b'"') {
            return None;
        }
    }
    Some(source[1..source.len() - 1].to_owned())
}

/// A literal that was not parsed from tokens, as the value of an attribute `#[x = -1]`
/// whose tokens syn has already made one: it prints as that literal's one token.
impl From<Lit> for MetaLit {
    fn from(lit: Lit) -> Self {
        MetaLit {
            source: Source::Lit(lit),
            negative: None,
        }
    }
}

impl Deref for MetaLit {
    type Target = Lit;

    fn deref(&self) -> &Lit {
        self.lit()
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
            source: Source::Lit(input.parse()?),
            negative,
        })
    }
}

impl ToTokens for MetaLit {
    fn to_tokens(&self, tokens: &mut TokenStream) {
        match &self.negative {
            // quote's `ToTokens` for the two trees, compiled there, instead of an
            // `extend` with an array, compiled here.
            Some((minus, number)) => {
                minus.to_tokens(tokens);
                number.to_tokens(tokens);
            }
            None => match &self.source {
                Source::Lit(lit) => lit.to_tokens(tokens),
                // What the literal read from it prints: the token itself.
                Source::Token { token, .. } => token.to_tokens(tokens),
            },
        }
    }
}

impl fmt::Debug for MetaLit {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        super::meta::debug_tokens(f, "MetaLit", self)
    }
}
