//! The summary of a doc comment: what `description()` returns for a variant.

/// The first paragraph of the doc comment in `attrs`, its lines trimmed and joined by
/// spaces; `None` when there is no text. `#[doc = "..."]` counts like `///`; other
/// forms, `#[doc(hidden)]` or `#[doc = include_str!(...)]`, hold no text here.
pub fn summary(attrs: &[syn::Attribute]) -> Option<String> {
    let mut words = Vec::new();
    let lines = attrs.iter().filter_map(doc_text).flat_map(|text| {
        // `split`, not `lines`: a blank `///` is an empty text, which `lines` skips.
        text.split('\n')
            .map(|line| line.trim().to_owned())
            .collect::<Vec<_>>()
    });
    for line in lines {
        match (line.is_empty(), words.is_empty()) {
            (true, true) => continue,
            (true, false) => break,
            (false, _) => words.push(line),
        }
    }
    (!words.is_empty()).then(|| words.join(" "))
}

/// The text of `#[doc = "text"]`, which is what `/// text` stands for.
fn doc_text(attr: &syn::Attribute) -> Option<String> {
    match &attr.meta {
        syn::Meta::NameValue(syn::MetaNameValue {
            path,
            value:
                syn::Expr::Lit(syn::ExprLit {
                    lit: syn::Lit::Str(text),
                    ..
                }),
            ..
        }) if path.is_ident("doc") => Some(text.value()),
        _ => None,
    }
}

#[cfg(test)]
mod tests {
    use super::summary;

    fn summary_of(variant: syn::Variant) -> Option<String> {
        summary(&variant.attrs)
    }

    #[test]
    fn takes_the_first_paragraph_of_every_form_of_doc() {
        let cases: [(syn::Variant, Option<&str>); 5] = [
            (syn::parse_quote!(A), None),
            (
                syn::parse_quote!(
                    /// Too many
                    ///   requests.
                    ///
                    /// The server sends how long to wait.
                    A
                ),
                Some("Too many requests."),
            ),
            (
                syn::parse_quote!(
                    ///
                    /// After a blank line.
                    A
                ),
                Some("After a blank line."),
            ),
            (
                syn::parse_quote!(
                    #[doc = "Written out."]
                    #[doc(hidden)]
                    A
                ),
                Some("Written out."),
            ),
            (
                syn::parse_quote!(
                    #[doc(hidden)]
                    #[doc = include_str!("x")]
                    A
                ),
                None,
            ),
        ];
        for (variant, expected) in cases {
            let name = quote::ToTokens::to_token_stream(&variant).to_string();
            assert_eq!(summary_of(variant).as_deref(), expected, "{name}");
        }
    }
}
