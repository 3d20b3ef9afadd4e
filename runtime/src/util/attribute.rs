//! `parse_attribute_to_meta_list`: the arguments of an attribute in list form, as
//! the meta items that generated code reads into fields.

use syn::token;

use crate::syntax::{parse_nested_list, read_nested_list, MetaList, NestedNode, ParseFn};
use crate::{Error, Result};

/// The items of an attribute in list form, `#[name(item, ...)]`.
///
/// `#[name()]` gives an empty list, which generated code skips. Any other form is
/// refused, spanned at the whole attribute: a word `#[name]` with "Unexpected
/// meta-item format \`word\`", a name-value `#[name = 1]` with "Unexpected meta-item
/// format \`name-value\`", the same refusals a conversion gives a form it does not
/// read. Brackets or braces around the items are "expected parentheses". Items that
/// are not meta items give the parser's message at the offending token; a list that
/// ends too early, as in `#[name(a =)]`, is reported at its closing parenthesis.
///
/// ```
/// use quorbet::util::parse_attribute_to_meta_list;
///
/// let list = parse_attribute_to_meta_list(&syn::parse_quote!(#[my(a, b = 1)])).unwrap();
/// assert_eq!(list.nested.len(), 2);
/// let word = parse_attribute_to_meta_list(&syn::parse_quote!(#[my])).unwrap_err();
/// assert_eq!(word.to_string(), "Unexpected meta-item format `word`");
/// ```
pub fn parse_attribute_to_meta_list(attr: &syn::Attribute) -> Result<MetaList> {
    let (list, paren_token) = list_of(attr)?;
    Ok(MetaList {
        path: list.path.clone(),
        paren_token,
        nested: items_of(list)?,
    })
}

/// The items of [`parse_attribute_to_meta_list`] without the list around them, with
/// the same errors: what the attribute walk of generated code reads, which has no use
/// for a copy of the attribute's path.
#[doc(hidden)]
pub fn parse_attribute_items(attr: &syn::Attribute) -> Result<Vec<NestedNode>> {
    items_of(list_of(attr)?.0)
}

/// The attribute's list and its parentheses; any other form is refused.
fn list_of(attr: &syn::Attribute) -> Result<(&syn::MetaList, token::Paren)> {
    let list = match &attr.meta {
        syn::Meta::List(list) => list,
        syn::Meta::Path(_) => return Err(Error::unsupported_format("word").with_span(attr)),
        syn::Meta::NameValue(_) => {
            return Err(Error::unsupported_format("name-value").with_span(attr))
        }
    };
    let syn::MacroDelimiter::Paren(paren_token) = list.delimiter else {
        return Err(Error::custom("expected parentheses").with_span(list));
    };
    Ok((list, paren_token))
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
