//! Collections from lists: a `Vec` or a set of words or literals, and maps keyed by
//! the keywords of meta items. Every item is read, and all their errors come back together.

use std::collections::{BTreeMap, BTreeSet, HashMap, HashSet};
use std::hash::{BuildHasher, Hash};

use quote::ToTokens;
use syn::Expr;

use super::words::{parse_word, word_text};
use super::{by_expr, expr_literal, FromMeta};
use crate::syntax::{array_elements, without_groups, MetaNode, NestedNode};
use crate::util::{path_to_string, unexpected_item};
use crate::{Error, Result};

/// `sizes(1, 2)` or `names("a", "b")`: each item is read by `T::from_nested`, which by
/// default reads words by `T::from_meta` and literals by `T::from_value` (identifiers
/// and paths also take words: `params(id, name)`). A nested list or name-value has no
/// place in such a list: "Unexpected meta-item format \`list\`" or \`name-value\`.
/// An array value, `sizes = [1, 2]`, reads each element by `T::from_expr`. Every item
/// is read, and each error is spanned at its item and located at the item's index,
/// `[0]` first.
///
/// ```
/// use quorbet::{syntax::MetaNode, FromMeta};
///
/// let read = |source: &str| {
///     Vec::<String>::from_meta(&syn::parse_str::<MetaNode>(source).unwrap())
/// };
/// assert_eq!(read(r#"names("a", "b")"#).unwrap(), ["a", "b"]);
/// assert_eq!(read("names()").unwrap(), Vec::<String>::new());
/// assert_eq!(read(r#"names = ["a", "b"]"#).unwrap(), ["a", "b"]);
/// assert_eq!(
///     read(r#"names("a", b = 1, 2)"#).unwrap_err().to_string(),
///     "Multiple errors: (Unexpected meta-item format `name-value` at [1], \
///      Unexpected literal type `int` at [2])"
/// );
/// ```
impl<T: FromMeta> FromMeta for Vec<T> {
    fn from_list(items: &[NestedNode]) -> Result<Self> {
        read_all(items, T::from_nested)
    }

    fn from_expr(expr: &Expr) -> Result<Self> {
        match array_elements(expr) {
            Some(elements) => read_all(&elements, T::from_expr),
            None => by_expr(expr),
        }
    }
}

/// Every item read by `read`, each error spanned at its item and located at its index.
fn read_all<I: ToTokens, T>(items: &[I], read: fn(&I) -> Result<T>) -> Result<Vec<T>> {
    let mut errors = Error::accumulator();
    let mut values = Vec::with_capacity(items.len());
    for (index, item) in items.iter().enumerate() {
        let value = read(item).map_err(|error| error.spanned_at(item).at_text(&format_args!("[{index}]")));
        values.extend(errors.handle(value));
    }
    errors.finish_with(values)
}

/// The entries of `map(a = 1, b(x), c)`: each meta item read by `T::from_meta` under
/// its keyword, in order, the keyword made a key by `key`. A literal item has no
/// keyword; a keyword given twice, compared as [`path_to_string`] renders it, is
/// reported at its second item, whose value is not read.
fn entries<K, T: FromMeta>(
    items: &[NestedNode],
    key: fn(&syn::Path) -> Result<K>,
) -> Result<Vec<(K, T)>> {
    let mut errors = Error::accumulator();
    let mut seen = HashSet::new();
    let mut entries = Vec::with_capacity(items.len());
    for item in items {
        let NestedNode::Meta(meta) = item else {
            errors.push(unexpected_item(item));
            continue;
        };
        let Some(key) = errors.handle(key(meta.path())) else {
            continue;
        };
        let name = path_to_string(meta.path());
        if !seen.insert(name.clone()) {
            errors.push(Error::duplicate_field(&name).spanned_at(meta));
            continue;
        }
        let value = T::from_meta(meta).map_err(|error| error.spanned_at(meta).at_text(&name));
        if let Some(value) = errors.handle(value) {
            entries.push((key, value));
        }
    }
    errors.finish_with(entries)
}

/// `map(a = 1, b(x), c)`: each meta item read by `T::from_meta` under its keyword,
/// rendered by [`path_to_string`]. A literal item is "Unexpected meta-item format
/// \`literal\`" at the literal; a keyword given twice "Duplicate field \`a\`" at its
/// second item, whose value is not read; an expression item "Unexpected meta-item
/// format \`expression\`". Every item is read, and each error of a value is located
/// at its keyword.
///
/// ```
/// use std::collections::HashMap;
/// use quorbet::{syntax::MetaNode, FromMeta};
///
/// let read = |source: &str| {
///     HashMap::<String, u8>::from_meta(&syn::parse_str::<MetaNode>(source).unwrap())
/// };
/// let map = read("limits(a = 1, b::c = 2)").unwrap();
/// assert_eq!((map["a"], map["b::c"]), (1, 2));
/// assert_eq!(
///     read("limits(a = 1, a = 2, b = 300)").unwrap_err().to_string(),
///     "Multiple errors: (Duplicate field `a`, Value `300` is out of range for `u8` at b)"
/// );
/// ```
impl<T: FromMeta, S: BuildHasher + Default> FromMeta for HashMap<String, T, S> {
    fn from_list(items: &[NestedNode]) -> Result<Self> {
        entries(items, text_key).map(|entries| entries.into_iter().collect())
    }
}

/// As the `HashMap` conversion, in keyword order.
impl<T: FromMeta> FromMeta for BTreeMap<String, T> {
    fn from_list(items: &[NestedNode]) -> Result<Self> {
        entries(items, text_key).map(|entries| entries.into_iter().collect())
    }
}

fn text_key(path: &syn::Path) -> Result<String> {
    Ok(path_to_string(path))
}

/// A keyword that is one identifier, read as a word of a list is: `a::b` or a
/// keyword such as `type` is "Unknown literal value \`a::b\`" at the keyword.
fn ident_key(path: &syn::Path) -> Result<syn::Ident> {
    parse_word(path)
}

/// `env(PATH = "/bin", HOME = "/root")`: keyed by identifier, each keyword one
/// identifier; otherwise read as the maps keyed by text are.
impl<T: FromMeta, S: BuildHasher + Default> FromMeta for HashMap<syn::Ident, T, S> {
    fn from_list(items: &[NestedNode]) -> Result<Self> {
        entries(items, ident_key).map(|entries| entries.into_iter().collect())
    }
}

impl<T: FromMeta> FromMeta for BTreeMap<syn::Ident, T> {
    fn from_list(items: &[NestedNode]) -> Result<Self> {
        entries(items, ident_key).map(|entries| entries.into_iter().collect())
    }
}

/// The items of a set, as a list's items or an array's elements: how each is read
/// and named in a message.
trait SetItem: ToTokens + Sized {
    fn read<T: FromMeta>(&self) -> Result<T>;
    fn text(&self) -> String;
}

impl SetItem for NestedNode {
    fn read<T: FromMeta>(&self) -> Result<T> {
        T::from_nested(self)
    }

    fn text(&self) -> String {
        item_text(self)
    }
}

impl SetItem for Expr {
    fn read<T: FromMeta>(&self) -> Result<T> {
        T::from_expr(self)
    }

    fn text(&self) -> String {
        expr_text(self)
    }
}

/// Reads each item as `Vec<T>` does and hands its value to `insert`, which says
/// whether the set took it. A value the set already holds is "Duplicate field
/// \`a\`", the item named as written (a string by its contents), at that item and
/// located at its index like the item's other errors.
fn set_items<I: SetItem, T: FromMeta>(
    items: &[I],
    insert: &mut dyn FnMut(T) -> bool,
) -> Result<()> {
    let mut errors = Error::accumulator();
    for (index, item) in items.iter().enumerate() {
        let value = item.read().and_then(|value| match insert(value) {
            true => Ok(()),
            false => Err(Error::duplicate_field(&item.text())),
        });
        let value = value.map_err(|error| error.spanned_at(item).at_text(&format_args!("[{index}]")));
        errors.handle(value);
    }
    errors.finish()
}

/// An item as a message names it: a word as written, a string by its contents, any
/// other literal by its token (a number's, for `-1`, with its sign).
fn item_text(item: &NestedNode) -> String {
    match item {
        NestedNode::Meta(MetaNode::Path(word)) => word_text(word),
        NestedNode::Lit(lit) => lit_text(lit),
        NestedNode::Meta(meta) => meta.to_token_stream().to_string(),
        NestedNode::Expr(expr) => expr_text(expr),
    }
}

/// An array element as a message names it, as [`item_text`] names an item.
fn expr_text(expr: &Expr) -> String {
    if let Some(lit) = expr_literal(expr) {
        return lit_text(&lit);
    }
    match without_groups(expr) {
        Expr::Path(path) if path.qself.is_none() => word_text(&path.path),
        other => other.to_token_stream().to_string(),
    }
}

fn lit_text(lit: &syn::Lit) -> String {
    match lit {
        syn::Lit::Str(text) => text.value(),
        syn::Lit::Int(int) => int.token().to_string(),
        syn::Lit::Float(float) => float.token().to_string(),
        other => other.to_token_stream().to_string(),
    }
}

/// `names(a, b)`, `sizes(1, 2)` or `sizes = [1, 2]`: the items as `Vec<T>` reads
/// them, each value once.
impl<T: FromMeta + Eq + Hash, S: BuildHasher + Default> FromMeta for HashSet<T, S> {
    fn from_list(items: &[NestedNode]) -> Result<Self> {
        let mut set = HashSet::with_capacity_and_hasher(items.len(), S::default());
        set_items(items, &mut |value| set.insert(value))?;
        Ok(set)
    }

    fn from_expr(expr: &Expr) -> Result<Self> {
        let Some(elements) = array_elements(expr) else {
            return by_expr(expr);
        };
        let mut set = HashSet::with_capacity_and_hasher(elements.len(), S::default());
        set_items(&elements, &mut |value| set.insert(value))?;
        Ok(set)
    }
}

/// `names(a, b)`, `sizes(1, 2)` or `sizes = [1, 2]`: the items as `Vec<T>` reads
/// them, each value once.
impl<T: FromMeta + Ord> FromMeta for BTreeSet<T> {
    fn from_list(items: &[NestedNode]) -> Result<Self> {
        let mut set = BTreeSet::new();
        set_items(items, &mut |value| set.insert(value))?;
        Ok(set)
    }

    fn from_expr(expr: &Expr) -> Result<Self> {
        let Some(elements) = array_elements(expr) else {
            return by_expr(expr);
        };
        let mut set = BTreeSet::new();
        set_items(&elements, &mut |value| set.insert(value))?;
        Ok(set)
    }
}
