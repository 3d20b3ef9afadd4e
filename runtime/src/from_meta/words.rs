//! Identifiers and paths: from a string's contents, and from a bare word where the
//! word is an item of a list, and so names a value instead of giving the word form.

use quote::ToTokens;
use syn::parse::Parse;
use syn::{Expr, Lit};

use super::nodes::parse_string;
use super::{by_item, expr_literal, value_of, FromMeta};
use crate::syntax::{parse_whole, without_groups, MetaLit, MetaNode, NestedNode};
use crate::util::path_to_string;
use crate::{Error, Result};

/// The word's tokens parsed as exactly one `T`, their spans kept. Whatever the parser
/// says, a failure is "Unknown literal value" of the word as written, at the word:
/// the message a string holding the same text gets.
pub(super) fn parse_word<T: Parse>(word: &syn::Path) -> Result<T> {
    match parse_whole(word.to_token_stream()) {
        Some(node) => Ok(node),
        None => Err(Error::unknown_value(&word_text(word)).spanned_at(word)),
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
    ($($(#[$doc:meta])* $ty:ty => $from_path:expr;)*) => {$(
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
                match path_or_literal(expr, false)? {
                    PathOrLit::Path(path) => $from_path(&path.path),
                    PathOrLit::Lit(lit) => value_of(&lit),
                }
            }
        }
    )*};
}

/// A path expression's path is a path as it stands: it has no keyword segment.
fn clone_path(path: &syn::Path) -> Result<syn::Path> {
    Ok(path.clone())
}

/// A path expression, perhaps in invisible groups, or a literal.
pub(super) enum PathOrLit<'a> {
    Path(&'a syn::ExprPath),
    Lit(MetaLit),
}

/// The path `expr` is (with a `<T as Trait>::` qualifier only if `qualified`), or the
/// literal it stands for; any other expression is refused as the default refuses it.
/// Not generic: the conversions of each path node only convert what it gives.
pub(super) fn path_or_literal(expr: &Expr, qualified: bool) -> Result<PathOrLit<'_>> {
    match without_groups(expr) {
        Expr::Path(path) if path.attrs.is_empty() && (qualified || path.qself.is_none()) => {
            Ok(PathOrLit::Path(path))
        }
        _ => match expr_literal(expr) {
            Some(lit) => Ok(PathOrLit::Lit(lit)),
            None => Err(Error::unexpected_expr_type(expr)),
        },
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
    syn::Ident => parse_word;
    /// `with = "a::b"`, `with = a::b`, or the item `a::b` of a list such as
    /// `paths(a::b, "c")`.
    ///
    /// A word item is read as the string of the same text is: `crate::a` is a path, a
    /// keyword segment such as `type` is "Unknown literal value \`type\`". The word as the
    /// whole argument is the word form, which a path does not read.
    syn::Path => clone_path;
}
