// rustc refuses a field named `_` itself and still runs the derives on the item:
// they add no error of their own, so rustc's is the only one.
use quorbet::{FromDeriveInput, FromMeta};

#[derive(FromMeta)]
struct Opts {
    _: u8,
    level: u8,
}

#[derive(FromDeriveInput)]
enum Input {
    A { _: u8 },
}

fn main() {}
