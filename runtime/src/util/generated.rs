//! Helpers for the code the derives generate: the refusal of a list item a struct does
//! not take, the duplicate, conversion and missing-field errors of a key, a derived
//! enum's reading of a bare word, and the keys of flattened structs.

use proc_macro2::Ident;
use quote::ToTokens;
use syn::ext::IdentExt;
use syn::{Expr, Type, TypeParam};

use crate::from_meta::by_expr;
use crate::syntax::{MetaNode, NestedNode};
use crate::{Error, FromMeta, Result};

/// The error for an item of a struct's list that is not a meta item with a key:
/// "Unexpected meta-item format \`literal\`" at a literal item, \`expression\` at an
/// expression item, and for a meta item its form, \`word\`, \`list\` or
/// \`name-value\`, at the item.
///
/// ```
/// use quorbet::{syntax::NestedNode, util::unexpected_item};
///
/// let items = NestedNode::parse_meta_list(quote::quote!("x", a + 1, b(c)))?;
/// let messages: Vec<String> = items.iter().map(|item| unexpected_item(item).to_string()).collect();
/// assert_eq!(
///     messages,
///     [
///         "Unexpected meta-item format `literal`",
///         "Unexpected meta-item format `expression`",
///         "Unexpected meta-item format `list`",
///     ]
/// );
/// # Ok::<(), quorbet::Error>(())
/// ```
#[doc(hidden)]
pub fn unexpected_item(item: &NestedNode) -> Error {
    let format = match item {
        NestedNode::Lit(_) => "literal",
        NestedNode::Expr(_) => "expression",
        NestedNode::Meta(MetaNode::Path(_)) => "word",
        NestedNode::Meta(MetaNode::List(_)) => "list",
        NestedNode::Meta(MetaNode::NameValue { .. } | MetaNode::NameExpr { .. }) => "name-value",
    };
    Error::unsupported_format(format).spanned_at(item)
}

/// The first read of a key: marks the field as read and returns `true`. A later read
/// returns `false` and pushes "Duplicate field \`name\`" at `node`, the item read again.
/// Generated code calls it once per key, so it is not generic.
///
/// ```
/// use quorbet::util::first_read;
///
/// let item: quorbet::syntax::MetaNode = syn::parse_quote!(mode = "fast");
/// let (mut seen, mut errors) = (false, Vec::new());
/// assert!(first_read(&mut seen, "mode", &item, &mut errors));
/// assert!(!first_read(&mut seen, "mode", &item, &mut errors));
/// assert_eq!(errors[0].to_string(), "Duplicate field `mode`");
/// assert!(seen && errors[0].has_span());
/// ```
#[doc(hidden)]
#[inline]
pub fn first_read(seen: &mut bool, name: &str, node: &dyn ToTokens, errors: &mut Vec<Error>) -> bool {
    if *seen {
        errors.push(Error::duplicate_field(name).spanned_at(node));
        return false;
    }
    *seen = true;
    true
}

/// A key's conversion error, spanned at `node` when it has no span of its own, with
/// `location` (the key, or the key and an index) as its outermost location.
///
/// ```
/// use quorbet::{util::field_error, Error};
///
/// let item: quorbet::syntax::MetaNode = syn::parse_quote!(mode = 3);
/// let error = field_error(Error::unknown_value("x"), &item, "mode");
/// assert_eq!(error.to_string(), "Unknown literal value `x` at mode");
/// assert!(error.has_span());
/// ```
#[doc(hidden)]
pub fn field_error(error: Error, node: &dyn ToTokens, location: &str) -> Error {
    error.spanned_at(node).at_text(&location)
}

/// Pushes "Missing field \`name\`" when a required key was not read.
///
/// ```
/// use quorbet::util::require;
///
/// let mut errors = Vec::new();
/// require(true, "name", &mut errors);
/// require(false, "path", &mut errors);
/// assert_eq!(errors.len(), 1);
/// assert_eq!(errors[0].to_string(), "Missing field `path`");
/// ```
#[doc(hidden)]
#[inline]
pub fn require(seen: bool, name: &str, errors: &mut Vec<Error>) {
    if !seen {
        errors.push(Error::missing_field(name));
    }
}

/// The default of a type parameter, the `default` magic field of `FromTypeParam`:
/// `String` for `T = String`. syn 3 keeps the `=` with the type, syn 2 in a field of
/// its own, so generated code asks here instead of reading the field.
///
/// ```
/// use quorbet::util::type_param_default;
/// use quote::ToTokens;
///
/// let param: syn::TypeParam = syn::parse_quote!(T: Clone = Vec<u8>);
/// let default = type_param_default(&param).map(|ty| ty.to_token_stream().to_string());
/// assert_eq!(default.as_deref(), Some("Vec < u8 >"));
/// assert!(type_param_default(&syn::parse_quote!(T: Clone)).is_none());
/// ```
#[doc(hidden)]
pub fn type_param_default(param: &TypeParam) -> Option<Type> {
    #[cfg(not(quorbet_syn2))]
    let Some((_, default)) = &param.default else {
        return None;
    };
    #[cfg(quorbet_syn2)]
    let Some(default) = &param.default else {
        return None;
    };
    Some(default.clone())
}

/// `T::from_string` of the name of a one-identifier path, also in parentheses or
/// invisible groups (`r#type` names `type`), its error spanned at the expression; any
/// other expression as the default `from_expr` reads it. Derived enums read
/// expressions with it, so that `mode = fast` reads as `mode = "fast"` does.
///
/// ```
/// use quorbet::{util::from_word_expr, Error, Result};
///
/// let read = |expr: syn::Expr| -> Result<String> { from_word_expr(&expr) };
/// assert_eq!(read(syn::parse_quote!(fast)).unwrap(), "fast");
/// assert_eq!(read(syn::parse_quote!(r#type)).unwrap(), "type");
/// assert_eq!(read(syn::parse_quote!("quoted")).unwrap(), "quoted");
/// let error = read(syn::parse_quote!(a::b)).unwrap_err();
/// assert_eq!(error.to_string(), "Unexpected expression type `path`");
/// ```
#[doc(hidden)]
pub fn from_word_expr<T: FromMeta>(expr: &Expr) -> Result<T> {
    match word_name(expr) {
        // A match, not `map_err` with a closure: each derived enum compiles this body.
        Some(name) => match T::from_string(&name) {
            Ok(value) => Ok(value),
            Err(error) => Err(error.spanned_at(expr)),
        },
        None => by_expr(expr),
    }
}

/// The name of a path of one identifier without arguments, raw identifiers unraw.
fn word_name(mut expr: &Expr) -> Option<String> {
    loop {
        match expr {
            Expr::Paren(paren) if paren.attrs.is_empty() => expr = &paren.expr,
            Expr::Group(group) if group.attrs.is_empty() => expr = &group.expr,
            Expr::Path(path) if path.attrs.is_empty() && path.qself.is_none() => {
                let ident = path.path.get_ident()?;
                return Some(Ident::unraw(ident).to_string());
            }
            _ => return None,
        }
    }
}

/// The keys of a derived `FromMeta` struct with named fields, for a struct that
/// flattens it (`#[quorbet(flatten)]`): the outer struct offers each item to its own
/// keys and to every flattened field, and names all their keys in "Did you mean".
///
/// The derive implements it; a hand-written impl follows the same protocol:
///
/// ```
/// use quorbet::syntax::NestedNode;
/// use quorbet::util::Flatten;
/// use quorbet::{Error, FromMeta, Result};
///
/// #[derive(Default)]
/// struct Common {
///     name: Option<String>,
/// }
///
/// impl FromMeta for Common {
///     fn from_list(items: &[NestedNode]) -> Result<Self> {
///         let mut common = Common::default();
///         for item in items {
///             if let NestedNode::Meta(meta) = item {
///                 common.name = Some(String::from_meta(meta)?);
///             }
///         }
///         Ok(common)
///     }
/// }
///
/// impl Flatten for Common {
///     // The key and its alias `title` read; only the key is suggested.
///     fn has_key(name: &str) -> bool {
///         matches!(name, "name" | "title")
///     }
///
///     fn keys(into: &mut Vec<&'static str>) {
///         into.push("name");
///     }
/// }
///
/// let mut keys = vec!["verbose"];
/// Common::keys(&mut keys);
/// assert!(Common::has_key("title") && !Common::has_key("nmae"));
/// let error = Error::unknown_field_with_alts("nmae", &keys);
/// assert_eq!(error.to_string(), "Unknown field: `nmae`. Did you mean `name`?");
/// ```
#[doc(hidden)]
pub trait Flatten: FromMeta {
    /// Whether the struct, or a struct it flattens, reads the key `name`, aliases
    /// included.
    fn has_key(name: &str) -> bool;

    /// Appends every key the struct and the structs it flattens read, without
    /// aliases: the names an unknown key's suggestion is chosen from.
    fn keys(into: &mut Vec<&'static str>);
}
