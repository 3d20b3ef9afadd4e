//! Collections from lists: a `Vec` of words or literals, and maps keyed by the
//! keywords of meta items. Every item is read, and all their errors come back together.

use std::collections::{BTreeMap, HashMap, HashSet};
use std::hash::BuildHasher;

use super::{value_of, FromMeta};
use crate::syntax::{MetaNode, NestedNode};
use crate::util::path_to_string;
use crate::{Error, Result};

/// `sizes(1, 2)` or `names("a", "b")`: words are read by `T::from_meta`, literals by
/// `T::from_value`. A nested list or name-value has no place in such a list. Each
/// error is spanned at its item and located at the item's index.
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

impl<T: FromMeta, S: BuildHasher + Default> FromMeta for HashMap<String, T, S> {
    fn from_list(items: &[NestedNode]) -> Result<Self> {
        entries(items).map(|entries| entries.into_iter().collect())
    }
}

impl<T: FromMeta> FromMeta for BTreeMap<String, T> {
    fn from_list(items: &[NestedNode]) -> Result<Self> {
        entries(items).map(|entries| entries.into_iter().collect())
    }
}
