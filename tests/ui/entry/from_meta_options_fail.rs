// Option errors of the `FromMeta` derive: every problem reported, in source order,
// each at its meta item, or at the literal for a value's conversion error.
use quorbet::FromMeta;

#[derive(FromMeta)]
#[quorbet(foo = 1, rename_all = "Snake_Case", default)]
#[quorbet(default = "make", map = "a", and_then = "b", allow_unknown_fields = true)]
struct Item {
    a: u8,
}

#[derive(FromMeta)]
struct Fields {
    #[quorbet(rename = 5, unknown_key)]
    a: u8,
    b: u8,
    #[quorbet(skip)]
    #[quorbet(skip = false, multiple = "yes")]
    c: u8,
}

// The item-level error is reported alone: the body is not read after it.
#[derive(FromMeta)]
#[quorbet(bogus)]
struct Alone {
    #[quorbet(also_bogus)]
    a: u8,
}

#[derive(FromMeta)]
enum Mode {
    #[quorbet(rename = "a", rename = "b", allow_unknown_fields)]
    A,
    B {
        #[quorbet(flat)]
        x: u8,
        #[quorbet(not_reported)]
        y: u8,
    },
}

fn main() {}
