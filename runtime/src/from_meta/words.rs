//! Identifiers and paths: from a string's contents, and from a bare word where the
//! word is an item of a list, and so names a value instead of giving the word form.

use quote::ToTokens;
use syn::parse::Parse;
use syn::{Expr, Lit};

use super::nodes::parse_string;
use super::{by_expr, by_item, FromMeta};
use crate::syntax::{parse_whole, without_groups, MetaNode, NestedNode};
use crate::util::path_to_string;
use crate::{Error, Result};

/// The word's tokens parsed as exactly one `T`, their spans kept. Whatever the parser
/// says, a failure is "Unknown literal value" of the word as written, at the word:
/// the message a string holding the same text gets.
pub(super) fn parse_word<T: Parse>(word: &syn::Path) -> Result<T> {
    match parse_whole(word.to_token_stream()) {
        Some(node) => Ok(node),
        None => Err(Error::unknown_value(&word_text(word)).with_span(word)),
    }
}

/// A word as written: a leading `::` if it has one, then its segments joined by `::`
/// (a word carries no generic arguments).
pub(super) fn word_text(word: &syn::Path) -> String {
    let text = path_to_string(word);
    match word.leading_colon {
        Some(_) => format!("::{text}"),
        None => text,
    }
}

/// Nodes read from a string's contents, and from a word that is an item of a list.
macro_rules! from_string_or_word {
    ($($(#[$doc:meta])* $ty:ty;)*) => {$(
        $(#[$doc])*
        impl FromMeta for $ty {
            fn from_value(value: &Lit) -> Result<Self> {
                parse_string(value)
            }

            fn from_nested(item: &NestedNode) -> Result<Self> {
                match item {
                    NestedNode::Meta(MetaNode::Path(word)) => parse_word(word),
                    _ => by_item(item),
                }
            }

            fn from_expr(expr: &Expr) -> Result<Self> {
                match path_expr(expr) {
                    Some(path) if path.qself.is_none() => parse_word(&path.path),
                    _ => by_expr(expr),
                }
            }
        }
    )*};
}

/// The path expression `expr` is, perhaps in invisible groups.
pub(super) fn path_expr(expr: &Expr) -> Option<&syn::ExprPath> {
    match without_groups(expr) {
        Expr::Path(path) if path.attrs.is_empty() => Some(path),
        _ => None,
    }
}

from_string_or_word! {
    /// `name = "foo"`, `name = foo`, or the item `foo` of a list such as
    /// `params(id, "name")`.
    ///
    /// The text or the word must be one identifier, not a keyword (`"r#type"` is one):
    /// `"a::b"` and the word `a::b` are "Unknown literal value \`a::b\`", at the literal
    /// or the word. The word `name` as the whole argument is the word form, which an
    /// identifier does not read: "Unexpected meta-item format \`word\`".
    syn::Ident;
    /// `with = "a::b"`, `with = a::b`, or the item `a::b` of a list such as
    /// `paths(a::b, "c")`.
    ///
    /// A word item is read as the string of the same text is: `crate::a` is a path, a
    /// keyword segment such as `type` is "Unknown literal value \`type\`". The word as the
    /// whole argument is the word form, which a path does not read.
    syn::Path;
}
