// Option errors of the node-reading derives: every problem reported at its item, an
// enum receiver rejected once per variant, and the receiver that collects nothing.
use quorbet::{FromAttributes, FromDeriveInput, FromField, FromVariant};

#[derive(FromDeriveInput)]
#[quorbet(attributes(my), supports(struct_named, "x", foo), forward_attrs = "doc")]
struct Input {
    name: String,
}

#[derive(FromDeriveInput)]
#[quorbet(from_ident, default, supports(structnamed))]
struct Defaults {
    name: String,
}

#[derive(FromVariant)]
#[quorbet(supports(struct_named, "x", foo), attributes(1))]
struct Variant {
    name: String,
}

#[derive(FromField)]
enum NotAStruct {
    A,
    B(u8),
}

#[derive(FromAttributes)]
struct CollectsNothing {
    name: String,
}

#[derive(FromAttributes)]
#[quorbet(attributes())]
struct EmptyList {
    name: String,
}

fn main() {}
