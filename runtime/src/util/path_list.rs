//! `PathList`: an option whose argument is a list of bare paths, such as attribute names.

use core::fmt;
use core::ops::Deref;

use super::path_to_string;
use crate::syntax::{MetaNode, NestedNode};
use crate::{Error, FromMeta, Result};

/// The paths of a list such as `attributes(a, b::c)`, in the order written.
///
/// Only the list form reads: each item must be a bare path. The first item that is
/// not (a literal, `a(b)` or `a = 1`) fails the whole list with "Unexpected literal
/// type \`non-word\`" at that item; the items after it are not looked at.
///
/// ```
/// use quorbet::{util::PathList, FromMeta};
///
/// let list = PathList::from_meta(&syn::parse_quote!(attributes(a, b::c))).unwrap();
/// assert_eq!(list.to_strings(), ["a", "b::c"]);
/// ```
#[derive(Clone, Default)]
pub struct PathList(Vec<syn::Path>);

impl PathList {
    /// A list of the given paths, in order.
    pub fn new<T: Into<syn::Path>>(paths: Vec<T>) -> Self {
        PathList(paths.into_iter().map(Into::into).collect())
    }

    /// Each path rendered by [`path_to_string`], in order.
    pub fn to_strings(&self) -> Vec<String> {
        self.0.iter().map(path_to_string).collect()
    }
}

impl FromMeta for PathList {
    fn from_list(items: &[NestedNode]) -> Result<Self> {
        let mut paths = Vec::with_capacity(items.len());
        for item in items {
            match item {
                NestedNode::Meta(MetaNode::Path(path)) => paths.push(path.clone()),
                _ => return Err(Error::unexpected_type("non-word").with_span(item)),
            }
        }
        Ok(PathList(paths))
    }
}

impl Deref for PathList {
    type Target = Vec<syn::Path>;

    fn deref(&self) -> &Vec<syn::Path> {
        &self.0
    }
}

impl From<Vec<syn::Path>> for PathList {
    fn from(paths: Vec<syn::Path>) -> Self {
        PathList(paths)
    }
}

impl From<PathList> for Vec<syn::Path> {
    fn from(list: PathList) -> Self {
        list.0
    }
}

impl IntoIterator for PathList {
    type Item = syn::Path;
    type IntoIter = std::vec::IntoIter<syn::Path>;

    fn into_iter(self) -> Self::IntoIter {
        self.0.into_iter()
    }
}

impl<'a> IntoIterator for &'a PathList {
    type Item = &'a syn::Path;
    type IntoIter = std::slice::Iter<'a, syn::Path>;

    fn into_iter(self) -> Self::IntoIter {
        self.0.iter()
    }
}

/// `PathList(["a", "b::c"])`: `syn` paths have no `Debug` without its "extra-traits".
impl fmt::Debug for PathList {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(f, "PathList({:?})", self.to_strings())
    }
}
