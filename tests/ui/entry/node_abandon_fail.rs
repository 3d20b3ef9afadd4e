// Receivers the node-reading derives cannot generate a parser for.
use quorbet::{FromAttributes, FromDeriveInput, FromField};

#[derive(FromDeriveInput)]
enum NoVariants {}

#[derive(FromAttributes)]
#[quorbet(attributes(my))]
enum AlsoNoVariants {}

#[derive(FromField)]
#[quorbet(attributes(my))]
struct Tuple(String, bool);

fn main() {}
