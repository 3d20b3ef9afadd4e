//! `PathList`: an option whose argument is a list of bare paths, such as attribute names.

use core::fmt;
use core::ops::Deref;

use super::path_to_string;
use crate::syntax::{MetaNode, NestedNode};
use crate::{Error, FromMeta, Result};

/// The paths of a list such as `attributes(a, b::c)`, in the order written.
///
/// Only the list form reads, `attributes()` as an empty list: each item must be a
/// bare path. The first item that is not (a literal, an expression, `a(b)` or
/// `a = 1`) fails the whole list with "Unexpected literal type \`non-word\`" at that
/// item; the items after it are not looked at. The word `attributes` is "Unexpected
/// meta-item format \`word\`" and a name-value the refusal of its value, as for any
/// type that reads lists alone.
///
/// It derefs to the `Vec<syn::Path>` of its paths.
///
/// ```
/// use quorbet::{syntax::MetaNode, util::PathList, FromMeta};
///
/// let read = |source: &str| PathList::from_meta(&syn::parse_str::<MetaNode>(source).unwrap());
/// let list = read("attributes(a, b::c)").unwrap();
/// assert_eq!(list.to_strings(), ["a", "b::c"]);
/// assert!(read("attributes()").unwrap().is_empty());
/// let error = read(r#"attributes(a, "b", c(d))"#).unwrap_err();
/// assert_eq!(error.to_string(), "Unexpected literal type `non-word`");
/// let error = read("attributes").unwrap_err();
/// assert_eq!(error.to_string(), "Unexpected meta-item format `word`");
/// ```
#[derive(Clone, Default)]
pub struct PathList(Vec<syn::Path>);

impl PathList {
    /// A list of the given paths, in order.
    ///
    /// ```
    /// # use quorbet::util::PathList;
    /// let list = PathList::new(vec![syn::Ident::new("a", proc_macro2::Span::call_site())]);
    /// assert_eq!(list.to_strings(), ["a"]);
    /// ```
    pub fn new<T: Into<syn::Path>>(paths: Vec<T>) -> Self {
        PathList(paths.into_iter().map(Into::into).collect())
    }

    /// Each path rendered by [`path_to_string`], in order.
    pub fn to_strings(&self) -> Vec<String> {
        let mut strings = Vec::with_capacity(self.0.len());
        for path in &self.0 {
            strings.push(path_to_string(path));
        }
        strings
    }
}

impl FromMeta for PathList {
    fn from_list(items: &[NestedNode]) -> Result<Self> {
        let mut paths = Vec::with_capacity(items.len());
        for item in items {
            match item {
                NestedNode::Meta(MetaNode::Path(path)) => paths.push(path.clone()),
                _ => return Err(Error::unexpected_type("non-word").spanned_at(item)),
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

/// The paths, in order.
impl From<Vec<syn::Path>> for PathList {
    fn from(paths: Vec<syn::Path>) -> Self {
        PathList(paths)
    }
}

/// The paths, in order.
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
