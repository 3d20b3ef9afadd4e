//! `parse_attribute_to_meta_list`: the arguments of an attribute in list form, as
//! the meta items that generated code reads into fields.

use proc_macro2::Span;
use syn::token;

use crate::syntax::{parse_nested_list, read_nested_list, MetaList, NestedNode, ParseFn};
use crate::{Error, Result};

/// The items of an attribute in list form, `#[name(item, ...)]`.
///
/// `#[name()]` gives an empty list, which generated code skips, and so does the bare
/// word `#[name]`: the attribute is present, with no items. A name-value
/// `#[name = 1]` is refused, spanned at the whole attribute, with "Unexpected
/// meta-item format \`name-value\`", the refusal a conversion gives a form it does
/// not read. Brackets or braces around the items are "expected parentheses". Items that
/// are not meta items give the parser's message at the offending token; a list that
/// ends too early, as in `#[name(a =)]`, is reported at its closing parenthesis.
///
/// ```
/// use quorbet::util::parse_attribute_to_meta_list;
///
/// let list = parse_attribute_to_meta_list(&syn::parse_quote!(#[my(a, b = 1)])).unwrap();
/// assert_eq!(list.nested.len(), 2);
/// assert!(parse_attribute_to_meta_list(&syn::parse_quote!(#[my])).unwrap().nested.is_empty());
/// let value = parse_attribute_to_meta_list(&syn::parse_quote!(#[my = 1])).unwrap_err();
/// assert_eq!(value.to_string(), "Unexpected meta-item format `name-value`");
/// ```
pub fn parse_attribute_to_meta_list(attr: &syn::Attribute) -> Result<MetaList> {
    let Some((list, paren_token)) = list_of(attr)? else {
        // The word's parentheses, which it has not, are placed at its path.
        let path = attr.path();
        return Ok(MetaList {
            path: path.clone(),
            paren_token: token::Paren(path_end(path)),
            nested: Vec::new(),
        });
    };
    Ok(MetaList {
        path: list.path.clone(),
        paren_token,
        nested: items_of(list)?,
    })
}

/// The span of the last segment of a path: where the parentheses of a word would be.
fn path_end(path: &syn::Path) -> Span {
    match path.segments.last() {
        Some(segment) => segment.ident.span(),
        None => Span::call_site(),
    }
}

/// The items of [`parse_attribute_to_meta_list`] without the list around them, with
/// the same errors: what the attribute walk of generated code reads, which has no use
/// for a copy of the attribute's path.
#[doc(hidden)]
pub fn parse_attribute_items(attr: &syn::Attribute) -> Result<Vec<NestedNode>> {
    match list_of(attr)? {
        Some((list, _)) => items_of(list),
        None => Ok(Vec::new()),
    }
}

/// The attribute's list and its parentheses, `None` for a word; a name-value is
/// refused.
fn list_of(attr: &syn::Attribute) -> Result<Option<(&syn::MetaList, token::Paren)>> {
    let list = match &attr.meta {
        syn::Meta::List(list) => list,
        syn::Meta::Path(_) => return Ok(None),
        syn::Meta::NameValue(_) => {
            return Err(Error::unsupported_format("name-value").spanned_at(attr))
        }
    };
    let syn::MacroDelimiter::Paren(paren_token) = list.delimiter else {
        return Err(Error::custom("expected parentheses").spanned_at(list));
    };
    Ok(Some((list, paren_token)))
}

fn items_of(list: &syn::MetaList) -> Result<Vec<NestedNode>> {
    // The usual lists are read from their token trees directly; whatever that
    // leaves, errors included, goes through the parser. Parsing through the list,
    // not its bare tokens, puts an end-of-input error at the closing parenthesis
    // instead of the call site.
    if let Some(nested) = read_nested_list(list.tokens.clone()) {
        return Ok(nested);
    }
    let mut nested = Vec::new();
    let parse: ParseFn = &mut |input| parse_nested_list(input, &mut nested);
    list.parse_args_with(parse)?;
    Ok(nested)
}
