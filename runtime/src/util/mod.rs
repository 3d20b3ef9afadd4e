//! Small values used by option parsing and generated code: [`Flag`], [`PathList`],
//! [`SpannedValue`], the one rendering of a path as text, [`path_to_string`], and the
//! reading of an attribute's list, [`parse_attribute_to_meta_list`].

use core::fmt;

mod attribute;
mod flag;
mod generated;
mod path_list;
mod path_name;
mod path_tokens;
mod spanned_value;

#[doc(hidden)]
pub use self::attribute::parse_attribute_items;
pub use self::attribute::parse_attribute_to_meta_list;
pub use self::flag::Flag;
#[doc(hidden)]
pub use self::generated::{
    field_error, first_read, from_word_expr, require, type_param_default, unexpected_item, Flatten,
};
pub use self::path_list::PathList;
#[doc(hidden)]
pub use self::path_name::PathName;
#[doc(hidden)]
pub use self::path_tokens::PathTokens;
pub use self::spanned_value::SpannedValue;

/// The segment identifiers of a path joined by `::`: the text under which a meta
/// item's keyword is looked up and named in messages.
///
/// `::a::b` and `a::b` both render as `a::b`; generic arguments are left out, so
/// `Option<T>` renders as `Option`.
///
/// ```
/// let path: syn::Path = syn::parse_quote!(::std::option::Option<T>);
/// assert_eq!(quorbet::util::path_to_string(&path), "std::option::Option");
/// ```
pub fn path_to_string(path: &syn::Path) -> String {
    // One allocation: a single identifier renders straight into the result, and a
    // longer path writes its identifiers into one string instead of rendering each.
    let mut segments = path.segments.iter();
    let Some(first) = segments.next() else {
        return String::new();
    };
    if segments.len() == 0 {
        return first.ident.to_string();
    }
    let mut text = String::new();
    let _ = write_path(&mut text, path);
    text
}

/// Writes the segment identifiers of `path` joined by `::`, the rendering of
/// [`path_to_string`], without building a string per identifier. A trait object, so
/// that its three writers share one body.
pub(crate) fn write_path(out: &mut dyn fmt::Write, path: &syn::Path) -> fmt::Result {
    let mut separator = "";
    for segment in &path.segments {
        out.write_str(separator)?;
        write!(out, "{}", segment.ident)?;
        separator = "::";
    }
    Ok(())
}
