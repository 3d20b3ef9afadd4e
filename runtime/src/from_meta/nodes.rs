//! Syntax nodes from literals: where clauses, types, expressions, visibilities,
//! lifetimes, generics and token streams parsed from a string's contents, and
//! literals of a given kind. Identifiers and paths, which also read words, are in
//! `words`.

use quote::ToTokens;
use syn::parse::{Parse, ParseStream};
use syn::{Expr, Lit, LitStr};

use super::words::{path_or_literal, PathOrLit};
use super::{value_of, FromMeta};
use crate::syntax::{parse_expr_tokens, without_groups, NestedNode, ParseFn};
use crate::{Error, Result};

/// The string's contents parsed as exactly one `T`. Whatever the parser says, a
/// failure is "Unknown literal value" of the text, at the literal.
pub(super) fn parse_string<T: Parse>(lit: &Lit) -> Result<T> {
    // Each node type compiles only this body: a match rather than `?`, which would
    // compile its conversions for each parse result.
    let mut node = None;
    let parsed = parse_contents(lit, &mut |input| match input.parse() {
        Ok(parsed) => {
            node = Some(parsed);
            Ok(())
        }
        Err(error) => Err(error),
    });
    match (parsed, node) {
        (Ok(()), Some(node)) => Ok(node),
        (Err(error), _) => Err(error),
        // Never taken: a parse that succeeded has stored its node.
        (Ok(()), None) => Err(Error::unexpected_lit_type(lit)),
    }
}

/// Runs `parse` on the contents of the string `lit` as `LitStr::parse` runs a node's
/// parser. It succeeds when all of it parsed: the parser succeeded, nothing was left
/// over and the literal has no suffix; then `parse` has stored its node. Another
/// literal is "Unexpected literal type", text that does not parse "Unknown literal
/// value" of the text.
fn parse_contents(lit: &Lit, parse: ParseFn) -> Result<()> {
    let Lit::Str(text) = lit else {
        return Err(Error::unexpected_lit_type(lit));
    };
    match text.parse_with(parse) {
        Ok(()) => Ok(()),
        Err(_) => Err(Error::unknown_lit_str_value(text)),
    }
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

parsed_from_string!(syn::WhereClause);

// Nodes a macro emits as written: `vis = "pub(crate)"`, `lt = "'a"`,
// `bound = "Clone + 'a"`. `""` is the inherited visibility. `"pub(foo)"` is refused,
// since syn reads `pub` and leaves `(foo)`.
parsed_from_string!(syn::Visibility syn::Lifetime syn::TypeParamBound);

/// Nodes read from a string's contents and from a path expression: `ty = "a::B<T>"`
/// or `ty = a::B`, `f = "a::f"` or `f = a::f`. A generic type stays quoted, since
/// `a::B<T>` unquoted reads as comparisons.
macro_rules! from_string_or_path {
    ($($(#[$doc:meta])* $ty:ty => $convert:expr;)*) => {$(
        $(#[$doc])*
        impl FromMeta for $ty {
            fn from_value(value: &Lit) -> Result<Self> {
                parse_string(value)
            }

            fn from_expr(expr: &Expr) -> Result<Self> {
                match path_or_literal(expr, true)? {
                    PathOrLit::Path(path) => Ok($convert(path.clone())),
                    PathOrLit::Lit(lit) => value_of(&lit),
                }
            }
        }
    )*};
}

from_string_or_path! {
    /// `ty = "a::B<T>"` or `ty = std::string::String`: a string holding exactly one
    /// type, or a path. Other text is "Unknown literal value \`a b\`" at the string,
    /// another expression "Unexpected expression type \`call\`" (or its kind).
    syn::Type => |path| syn::Type::Path(type_path(path));
    /// `ty = "a::B<T>"` or `ty = a::B`, as `syn::Type` reads a path type.
    syn::TypePath => type_path;
    /// `f = "a::f"` or `f = a::f`, as `syn::Type` reads a path.
    syn::ExprPath => |path| path;
}

fn type_path(path: syn::ExprPath) -> syn::TypePath {
    syn::TypePath {
        // A path type of syn 2 has no attributes to keep.
        #[cfg(not(quorbet_syn2))]
        attrs: path.attrs,
        qself: path.qself,
        path: path.path,
    }
}

/// `default = "a + 1"`, a string holding exactly one expression, or any expression
/// itself, `default = a + 1`; any other literal is that literal, `default = 5`. A list of one item reads that item as an
/// expression, whatever its form: `default(Vec::new())`, `default(1 + 2)`,
/// `default(5)`. An empty list is "Too few items: Expected at least 1", one of more
/// items "Too many items: Expected no more than 1" at the second item.
///
/// ```
/// use quorbet::{syntax::MetaNode, FromMeta};
/// use quote::ToTokens;
///
/// let read = |source: &str| syn::Expr::from_meta(&syn::parse_str::<MetaNode>(source).unwrap());
/// let text = |source: &str| read(source).unwrap().to_token_stream().to_string();
/// assert_eq!(text("default = 5 * 60"), "5 * 60");
/// assert_eq!(text(r#"default = "a + 1""#), "a + 1");
/// assert_eq!(text("default(Vec::new())"), "Vec :: new ()");
/// assert_eq!(text("default(1 + 2)"), "1 + 2");
/// let error = |source: &str| read(source).err().unwrap().to_string();
/// assert_eq!(error("default()"), "Too few items: Expected at least 1");
/// assert_eq!(error("default(a, b)"), "Too many items: Expected no more than 1");
/// ```
impl FromMeta for Expr {
    fn from_value(value: &Lit) -> Result<Self> {
        match value {
            Lit::Str(_) => parse_string(value),
            _ => Ok(Expr::Lit(syn::ExprLit {
                attrs: Vec::new(),
                lit: value.clone(),
            })),
        }
    }

    fn from_expr(expr: &Expr) -> Result<Self> {
        match without_groups(expr) {
            Expr::Lit(syn::ExprLit {
                lit: lit @ Lit::Str(_),
                ..
            }) => parse_string(lit),
            _ => Ok(expr.clone()),
        }
    }

    fn from_list(items: &[NestedNode]) -> Result<Self> {
        match items {
            [NestedNode::Expr(expr)] => Ok(expr.clone()),
            [item] => Ok(parse_expr_tokens(item.to_token_stream())?),
            [] => Err(Error::too_few_items(1)),
            [_, second, ..] => Err(Error::too_many_items(1).spanned_at(second)),
        }
    }
}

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
        let mut source = String::from("where ");
        source.push_str(&text.value());
        let clause = LitStr::new(&source, text.span());
        let clause = syn::WhereClause::from_value(&Lit::Str(clause))?;
        // Copies by index, not a `collect` or the list's own iterator, whose generic
        // machinery would be compiled here for this one element type.
        let mut predicates = Vec::with_capacity(clause.predicates.len());
        #[allow(clippy::needless_range_loop)]
        for index in 0..clause.predicates.len() {
            predicates.push(clause.predicates[index].clone());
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
