//! Behaviour of derived `FromMeta` parsers: field and item options, the errors they
//! report with message, locations and span, and every input shape the derive takes.
#![deny(warnings)]

use quorbet::syntax::MetaNode;
use quorbet::{FromMeta, Result};
use syn::parse::Parser;

#[path = "common/leaves.rs"]
mod leaves;
use leaves::{assert_leaves, Leaf};

#[path = "from_meta_derive/errors.rs"]
mod errors;
#[path = "from_meta_derive/fields.rs"]
mod fields;
#[path = "from_meta_derive/items.rs"]
mod items;
#[path = "from_meta_derive/language.rs"]
mod language;
#[path = "from_meta_derive/shapes.rs"]
mod shapes;
#[path = "from_meta_derive/value_types.rs"]
mod value_types;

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

/// Reads `T` from `source`, which must fail, and checks each leaf error in order.
fn assert_errors<T: FromMeta + std::fmt::Debug>(source: &str, expected: &[Leaf]) {
    match read_str::<T>(source) {
        Ok(value) => panic!("{source}: expected errors, read {value:?}"),
        Err(error) => assert_leaves(source, error, expected),
    }
}

/// A type that has no `FromMeta` conversion, to show where no bound is added.
#[derive(Debug, Default, PartialEq)]
struct NotMeta;
