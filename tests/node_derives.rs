//! Behaviour of the derives that read whole syntax nodes: magic fields, the attribute
//! walk and forwarding, shape restrictions, gathered errors and newtype delegation.
#![deny(warnings)]

use quorbet::Result;
use quote::ToTokens;
use syn::parse::Parser;

#[path = "node_derives/attributes.rs"]
mod attributes;
#[path = "node_derives/derive_input.rs"]
mod derive_input;
#[path = "node_derives/errors.rs"]
mod errors;
#[path = "node_derives/nodes.rs"]
mod nodes;
#[path = "node_derives/shapes.rs"]
mod shapes;

// Sources are parsed after a newline, so that no token shares the call site's
// position and every span of a source starts on line 2 or later.

fn input(source: &str) -> syn::DeriveInput {
    syn::parse_str(&format!("\n{source}")).expect("test input parses")
}

fn attrs(source: &str) -> Vec<syn::Attribute> {
    syn::Attribute::parse_outer
        .parse_str(&format!("\n{source}"))
        .expect("test attributes parse")
}

fn named_field(source: &str) -> syn::Field {
    syn::Field::parse_named
        .parse_str(&format!("\n{source}"))
        .expect("test field parses")
}

fn unnamed_field(source: &str) -> syn::Field {
    syn::Field::parse_unnamed
        .parse_str(&format!("\n{source}"))
        .expect("test field parses")
}

fn variant(source: &str) -> syn::Variant {
    syn::parse_str(&format!("\n{source}")).expect("test variant parses")
}

fn type_param(source: &str) -> syn::TypeParam {
    syn::parse_str(&format!("\n{source}")).expect("test type parameter parses")
}

fn text(tokens: impl ToTokens) -> String {
    tokens.into_token_stream().to_string()
}

/// The texts of attributes, to compare forwarded lists with the attributes expected.
fn texts(attrs: &[syn::Attribute]) -> Vec<String> {
    attrs.iter().map(text).collect()
}

/// One leaf error as a test expects it: its full display, locations included, and
/// where its span starts, given as the `nth` (from 0) occurrence of a text in the
/// source; `None` for a spanless leaf.
type Leaf<'a> = (&'a str, Option<(&'a str, usize)>);

/// Line (from 1) and column (from 0) of the `nth` occurrence of `needle` in `source`,
/// as the parse helpers above place it.
fn position(source: &str, needle: &str, nth: usize) -> (usize, usize) {
    let offset = source
        .match_indices(needle)
        .nth(nth)
        .unwrap_or_else(|| panic!("{source}: no occurrence {nth} of {needle}"))
        .0;
    let before = &source[..offset];
    let line = 2 + before.matches('\n').count();
    let column = before
        .rfind('\n')
        .map_or(offset, |newline| offset - newline - 1);
    (line, column)
}

/// Checks that reading `source` failed with exactly the `expected` leaves, in order.
fn assert_errors<T>(source: &str, result: Result<T>, expected: &[Leaf]) {
    let error = match result {
        Ok(_) => panic!("{source}: expected errors, read a value"),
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
            let at = at.map(|(needle, nth)| position(source, needle, nth));
            (message.to_string(), at)
        })
        .collect();
    assert_eq!(actual, wanted, "errors of {source}");
}

/// A type without a `FromMeta` conversion, to show where no bound is added.
#[derive(Debug, Default, PartialEq)]
struct NotMeta;
