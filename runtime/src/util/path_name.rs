//! `PathName`: the name of a path as [`path_to_string`](super::path_to_string) renders
//! it, built on the stack, for the keyword matches of generated code.

use core::fmt::{self, Write};

use super::write_path;

/// Names up to this many bytes stay on the stack: every keyword and attribute name
/// of a usual options struct.
const INLINE: usize = 40;

/// The text of [`path_to_string`](super::path_to_string) without allocating for
/// names of up to 40 bytes. Generated code matches every attribute's and every meta
/// item's path on it, `match PathName::of(path).as_str() { "name" => ... }`, so the
/// common case costs no allocation. Hidden, for generated code alone.
///
/// ```
/// use quorbet::util::PathName;
///
/// let path: syn::Path = syn::parse_quote!(::a::b<T>);
/// assert_eq!(PathName::of(&path).as_str(), "a::b");
/// let long: syn::Path = syn::parse_quote!(a_rather_long_module::another_long_module::item);
/// assert_eq!(PathName::of(&long).as_str(), "a_rather_long_module::another_long_module::item");
/// ```
#[doc(hidden)]
pub struct PathName {
    len: usize,
    inline: [u8; INLINE],
    /// The whole name once it outgrew `inline`.
    heap: Option<String>,
}

impl PathName {
    /// The name of `path`: its segment identifiers joined by `::`.
    pub fn of(path: &syn::Path) -> PathName {
        let mut name = PathName {
            len: 0,
            inline: [0; INLINE],
            heap: None,
        };
        // Writing to a `PathName` never fails.
        let _ = write_path(&mut name, path);
        name
    }

    /// The name as text.
    // A match rather than `unwrap_or_default`, which would be compiled here for
    // this one result.
    #[allow(clippy::manual_unwrap_or_default)]
    pub fn as_str(&self) -> &str {
        match &self.heap {
            Some(text) => text,
            // Only whole `&str`s are copied in, so the bytes are valid UTF-8.
            None => match core::str::from_utf8(&self.inline[..self.len]) {
                Ok(text) => text,
                Err(_) => "",
            },
        }
    }
}

impl Write for PathName {
    fn write_str(&mut self, text: &str) -> fmt::Result {
        if let Some(heap) = &mut self.heap {
            heap.push_str(text);
            return Ok(());
        }
        let end = self.len + text.len();
        if end <= INLINE {
            self.inline[self.len..end].copy_from_slice(text.as_bytes());
            self.len = end;
        } else {
            let mut heap = String::with_capacity(end);
            heap.push_str(self.as_str());
            heap.push_str(text);
            self.heap = Some(heap);
        }
        Ok(())
    }
}

impl AsRef<str> for PathName {
    fn as_ref(&self) -> &str {
        self.as_str()
    }
}

impl fmt::Display for PathName {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        f.write_str(self.as_str())
    }
}

impl fmt::Debug for PathName {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        fmt::Debug::fmt(self.as_str(), f)
    }
}
