//! Behaviour of derived `FromMeta` parsers: field and item options, the errors they
//! report with message, locations and span, and every input shape the derive takes.
#![deny(warnings)]

use quorbet::syntax::MetaNode;
use quorbet::{FromMeta, Result};
use syn::parse::Parser;

#[path = "from_meta_derive/errors.rs"]
mod errors;
#[path = "from_meta_derive/fields.rs"]
mod fields;
#[path = "from_meta_derive/items.rs"]
mod items;
#[path = "from_meta_derive/shapes.rs"]
mod shapes;

/// Reads `T` from a quoted attribute.
fn read<T: FromMeta>(attr: syn::Attribute) -> Result<T> {
    T::from_meta(&MetaNode::from_attribute(&attr).expect("attribute arguments parse"))
}

/// Reads `T` from an attribute written on one line, placed on line 2 of its source so
/// that no token shares the call site's position.
fn read_str<T: FromMeta>(source: &str) -> Result<T> {
    let attrs = syn::Attribute::parse_outer
        .parse_str(&format!("\n{source}"))
        .expect("test attribute parses");
    T::from_meta(&MetaNode::from_attribute(&attrs[0]).expect("attribute arguments parse"))
}

/// One leaf error as a test expects it: its full display, and where its span starts,
/// given as the `nth` (from 0) occurrence of a text in the attribute's source.
type Leaf<'a> = (&'a str, Option<(&'a str, usize)>);

/// Reads `T` from `source`, which must fail, and checks each leaf error in order.
fn assert_errors<T: FromMeta + std::fmt::Debug>(source: &str, expected: &[Leaf]) {
    let error = match read_str::<T>(source) {
        Ok(value) => panic!("{source}: expected errors, read {value:?}"),
        Err(error) => error,
    };
    let actual: Vec<(String, Option<(usize, usize)>)> = error
        .flatten()
        .into_iter()
        .map(|leaf| {
            let start = leaf.has_span().then(|| leaf.span().start());
            (leaf.to_string(), start.map(|at| (at.line, at.column)))
        })
        .collect();
    let wanted: Vec<(String, Option<(usize, usize)>)> = expected
        .iter()
        .map(|(message, at)| {
            let position = at.map(|(text, nth)| {
                let column = source
                    .match_indices(text)
                    .nth(nth)
                    .unwrap_or_else(|| panic!("{source}: no occurrence {nth} of {text}"))
                    .0;
                (2, column)
            });
            (message.to_string(), position)
        })
        .collect();
    assert_eq!(actual, wanted, "errors of {source}");
}

/// A type that has no `FromMeta` conversion, to show where no bound is added.
#[derive(Debug, Default, PartialEq)]
struct NotMeta;
