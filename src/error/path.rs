//! Rendering of a path as text for messages: the segment identifiers joined by `::`.

/// `::a::b` and `a::b` both render as `a::b`; generic arguments are left out, so
/// `Option<T>` renders as `Option`.
pub(crate) fn path_to_string(path: &syn::Path) -> String {
    let mut text = String::new();
    for (i, segment) in path.segments.iter().enumerate() {
        if i > 0 {
            text.push_str("::");
        }
        text.push_str(&segment.ident.to_string());
    }
    text
}
