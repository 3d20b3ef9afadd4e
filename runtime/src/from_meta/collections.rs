//! Collections from lists: a `Vec` of words or literals, and maps keyed by the
//! keywords of meta items. Every item is read, and all their errors come back together.

use std::collections::{BTreeMap, HashMap, HashSet};
use std::hash::BuildHasher;

use super::{value_of, FromMeta};
use crate::syntax::{MetaNode, NestedNode};
use crate::util::path_to_string;
use crate::{Error, Result};

/// `sizes(1, 2)` or `names("a", "b")`: words are read by `T::from_meta`, literals by
/// `T::from_value`. A nested list or name-value has no place in such a list:
/// "Unexpected meta-item format \`list\`" or \`name-value\`. Every item is read, and
/// each error is spanned at its item and located at the item's index, `[0]` first.
///
/// ```
/// use quorbet::{syntax::MetaNode, FromMeta};
///
/// let read = |source: &str| {
///     Vec::<String>::from_meta(&syn::parse_str::<MetaNode>(source).unwrap())
/// };
/// assert_eq!(read(r#"names("a", "b")"#).unwrap(), ["a", "b"]);
/// assert_eq!(read("names()").unwrap(), Vec::<String>::new());
/// assert_eq!(
///     read(r#"names("a", b = 1, 2)"#).unwrap_err().to_string(),
///     "Multiple errors: (Unexpected meta-item format `name-value` at [1], \
///      Unexpected literal type `int` at [2])"
/// );
/// ```
impl<T: FromMeta> FromMeta for Vec<T> {
    fn from_list(items: &[NestedNode]) -> Result<Self> {
        let mut errors = Error::accumulator();
        let mut values = Vec::with_capacity(items.len());
        for (index, item) in items.iter().enumerate() {
            let value = match item {
                NestedNode::Meta(word @ MetaNode::Path(_)) => T::from_meta(word),
                NestedNode::Meta(MetaNode::List(_)) => Err(Error::unsupported_format("list")),
                NestedNode::Meta(MetaNode::NameValue { .. }) => {
                    Err(Error::unsupported_format("name-value"))
                }
                NestedNode::Lit(lit) => value_of(lit),
            };
            let value = value.map_err(|error| error.with_span(item).at(format_args!("[{index}]")));
            values.extend(errors.handle(value));
        }
        errors.finish_with(values)
    }
}

/// The entries of `map(a = 1, b(x), c)`: each meta item read by `T::from_meta` under
/// its keyword, in order. A literal item has no keyword; a keyword given twice is
/// reported at its second item, whose value is not read.
fn entries<T: FromMeta>(items: &[NestedNode]) -> Result<Vec<(String, T)>> {
    let mut errors = Error::accumulator();
    let mut seen = HashSet::new();
    let mut entries = Vec::with_capacity(items.len());
    for item in items {
        let NestedNode::Meta(meta) = item else {
            errors.push(Error::unsupported_format("literal").with_span(item));
            continue;
        };
        let key = path_to_string(meta.path());
        if !seen.insert(key.clone()) {
            errors.push(Error::duplicate_field(&key).with_span(meta));
            continue;
        }
        let value = T::from_meta(meta).map_err(|error| error.with_span(meta).at(&key));
        if let Some(value) = errors.handle(value) {
            entries.push((key, value));
        }
    }
    errors.finish_with(entries)
}

/// `map(a = 1, b(x), c)`: each meta item read by `T::from_meta` under its keyword,
/// rendered by [`path_to_string`]. A literal item is "Unexpected meta-item format
/// \`literal\`" at the literal; a keyword given twice "Duplicate field \`a\`" at its
/// second item, whose value is not read. Every item is read, and each error of a
/// value is located at its keyword.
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
        entries(items).map(|entries| entries.into_iter().collect())
    }
}

/// As the `HashMap` conversion, in keyword order.
impl<T: FromMeta> FromMeta for BTreeMap<String, T> {
    fn from_list(items: &[NestedNode]) -> Result<Self> {
        entries(items).map(|entries| entries.into_iter().collect())
    }
}
