// rustc refuses parenthesized arguments on a type that is no closure trait (E0214)
// itself, and still runs the derives: they expand to nothing, so rustc's errors are
// the only ones (no second one about `FromMeta` from the derive's code).
use quorbet::FromMeta;

struct Foo;

#[derive(FromMeta)]
struct Opts {
    a: Foo(u8),
}

fn main() {}
