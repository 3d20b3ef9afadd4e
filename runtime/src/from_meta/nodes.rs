//! Syntax nodes from literals: paths, where clauses, identifiers, types and
//! expressions parsed from a string's contents, and literals of a given kind.

use syn::parse::Parse;
use syn::{Lit, LitStr};

use super::FromMeta;
use crate::{Error, Result};

/// The string's contents parsed as exactly one `T`. Whatever the parser says, a
/// failure is "Unknown literal value" of the text, at the literal.
fn parse_string<T: Parse>(lit: &Lit) -> Result<T> {
    match lit {
        Lit::Str(text) => text.parse().map_err(|_| Error::unknown_lit_str_value(text)),
        _ => Err(Error::unexpected_lit_type(lit)),
    }
}

macro_rules! parsed_from_string {
    ($($ty:ty)*) => {$(
        impl FromMeta for $ty {
            fn from_value(value: &Lit) -> Result<Self> {
                parse_string(value)
            }
        }
    )*};
}

parsed_from_string!(syn::Path syn::WhereClause syn::Ident syn::Type syn::Expr);

/// `bound = "T: Clone, U: Copy"`: the text after a `where ` that the user leaves out.
/// The prefixed text goes through the where clause's own conversion, so a failure
/// shows it with `where ` in front.
impl FromMeta for Vec<syn::WherePredicate> {
    fn from_value(value: &Lit) -> Result<Self> {
        let Lit::Str(text) = value else {
            return Err(Error::unexpected_lit_type(value));
        };
        let clause = LitStr::new(&format!("where {}", text.value()), text.span());
        syn::WhereClause::from_value(&Lit::Str(clause))
            .map(|clause| clause.predicates.into_iter().collect())
    }
}

impl FromMeta for Lit {
    fn from_value(value: &Lit) -> Result<Self> {
        Ok(value.clone())
    }
}

// A literal type reads literals of its own kind only: `syn::LitInt` is `Lit::Int`'s payload.
macro_rules! kinds {
    ($($kind:ident: $lit:ident),*) => {$(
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
