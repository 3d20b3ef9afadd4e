// A flattened field whose type is not a derived struct with named fields: rustc's
// trait error is placed at the field's type.
use quorbet::FromMeta;

#[derive(FromMeta)]
struct Opts {
    name: String,
    #[quorbet(flatten)]
    rest: String,
}

fn main() {}
