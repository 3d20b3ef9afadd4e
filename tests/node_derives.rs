//! Behaviour of the derives that read whole syntax nodes: magic fields, the attribute
//! walk and forwarding, shape restrictions, gathered errors and newtype delegation.
#![deny(warnings)]

use quorbet::Result;
use quote::ToTokens;
use syn::parse::Parser;

#[path = "common/leaves.rs"]
mod leaves;
use leaves::{assert_leaves, Leaf};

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
#[path = "node_derives/whole_attributes.rs"]
mod whole_attributes;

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

/// Checks that reading `source` failed with exactly the `expected` leaves, in order.
fn assert_errors<T>(source: &str, result: Result<T>, expected: &[Leaf]) {
    match result {
        Ok(_) => panic!("{source}: expected errors, read a value"),
        Err(error) => assert_leaves(source, error, expected),
    }
}

/// A type without a `FromMeta` conversion, to show where no bound is added.
#[derive(Debug, Default, PartialEq)]
struct NotMeta;
