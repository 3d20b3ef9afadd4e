//! Syntax nodes from literals: where clauses, types, expressions, visibilities,
//! lifetimes, generics and token streams parsed from a string's contents, and
//! literals of a given kind. Identifiers and paths, which also read words, are in
//! `words`.

use syn::parse::{Parse, ParseStream};
use syn::{Lit, LitStr};

use super::FromMeta;
use crate::syntax::ParseFn;
use crate::{Error, Result};

/// The string's contents parsed as exactly one `T`. Whatever the parser says, a
/// failure is "Unknown literal value" of the text, at the literal.
pub(super) fn parse_string<T: Parse>(lit: &Lit) -> Result<T> {
    let Lit::Str(text) = lit else {
        return Err(Error::unexpected_lit_type(lit));
    };
    let mut node = None;
    let parsed = parse_contents(text, &mut |input| {
        node = Some(input.parse()?);
        Ok(())
    });
    match node {
        Some(node) if parsed => Ok(node),
        _ => Err(Error::unknown_lit_str_value(text)),
    }
}

/// Runs `parse` on the string's contents as `LitStr::parse` runs a node's parser, and
/// says whether all of it parsed: the parser succeeded, nothing was left over and the
/// literal has no suffix.
fn parse_contents(text: &LitStr, parse: ParseFn) -> bool {
    text.parse_with(parse).is_ok()
}

macro_rules! parsed_from_string {
    ($($ty:ty)*) => {$(
        /// A string literal whose contents are exactly one such node, as in
        /// `with = "a::b"`. Other text is "Unknown literal value \`a b\`" at the
        /// string, another literal "Unexpected literal type \`int\`" (or its kind).
        impl FromMeta for $ty {
            fn from_value(value: &Lit) -> Result<Self> {
                parse_string(value)
            }
        }
    )*};
}

parsed_from_string!(syn::WhereClause syn::Type syn::Expr);

// Nodes a macro emits as written: `vis = "pub(crate)"`, `lt = "'a"`, `ty = "a::B<T>"`,
// `f = "a::f"`, `bound = "Clone + 'a"`. `""` is the inherited visibility. `"pub(foo)"`
// is refused, since syn reads `pub` and leaves `(foo)`.
parsed_from_string!(
    syn::Visibility syn::Lifetime syn::TypePath syn::ExprPath syn::TypeParamBound
);

/// `code = "a + (b * 2)"`: any text that lexes as tokens, `""` included, with every
/// token spanned at the literal. Text that does not lex, such as an open delimiter
/// never closed, is "Unknown literal value" of the text.
impl FromMeta for proc_macro2::TokenStream {
    fn from_value(value: &Lit) -> Result<Self> {
        parse_string(value)
    }
}

/// Generics and, if one follows, their where clause: `<T: Clone, 'a>` or
/// `<T> where T: Clone`. syn parses the two apart, as they stand apart in an item.
struct GenericsWithWhere(syn::Generics);

impl Parse for GenericsWithWhere {
    fn parse(input: ParseStream) -> syn::Result<Self> {
        let mut generics: syn::Generics = input.parse()?;
        generics.where_clause = input.parse()?;
        Ok(GenericsWithWhere(generics))
    }
}

/// `generics = "<T: Clone, 'a>"`, `"<T> where T: Clone"`, or `""` for none; a where
/// clause alone, `"where T: Clone"`, is accepted too, since it follows empty generics.
impl FromMeta for syn::Generics {
    fn from_value(value: &Lit) -> Result<Self> {
        parse_string(value).map(|GenericsWithWhere(generics)| generics)
    }
}

/// `bound = "T: Clone, U: Copy"`: the text after a `where ` that the user leaves out.
/// The prefixed text goes through the where clause's own conversion, so a failure
/// shows it with `where ` in front.
///
/// ```
/// use quorbet::{syntax::MetaNode, FromMeta};
///
/// let read = |source: &str| {
///     Vec::<syn::WherePredicate>::from_meta(&syn::parse_str::<MetaNode>(source).unwrap())
/// };
/// assert_eq!(read(r#"bound = "T: Clone, U: Copy""#).unwrap().len(), 2);
/// let error = read(r#"bound = "T Clone""#).err().unwrap();
/// assert_eq!(error.to_string(), "Unknown literal value `where T Clone`");
/// ```
impl FromMeta for Vec<syn::WherePredicate> {
    fn from_value(value: &Lit) -> Result<Self> {
        let Lit::Str(text) = value else {
            return Err(Error::unexpected_lit_type(value));
        };
        let clause = LitStr::new(&format!("where {}", text.value()), text.span());
        let clause = syn::WhereClause::from_value(&Lit::Str(clause))?;
        // A loop, not `collect`, whose generic machinery would be compiled for this
        // one iterator.
        let mut predicates = Vec::with_capacity(clause.predicates.len());
        for predicate in clause.predicates {
            predicates.push(predicate);
        }
        Ok(predicates)
    }
}

/// Any literal, as written.
impl FromMeta for Lit {
    fn from_value(value: &Lit) -> Result<Self> {
        Ok(value.clone())
    }
}

// A literal type reads literals of its own kind only: `syn::LitInt` is `Lit::Int`'s payload.
macro_rules! kinds {
    ($($kind:ident: $lit:ident),*) => {$(
        /// A literal of this kind; another kind is "Unexpected literal type \`int\`"
        /// (or its kind).
        impl FromMeta for syn::$lit {
            fn from_value(value: &Lit) -> Result<Self> {
                match value {
                    Lit::$kind(lit) => Ok(lit.clone()),
                    _ => Err(Error::unexpected_lit_type(value)),
                }
            }
        }
    )*};
}

kinds!(
    Str: LitStr,
    ByteStr: LitByteStr,
    Byte: LitByte,
    Char: LitChar,
    Int: LitInt,
    Float: LitFloat,
    Bool: LitBool
);
