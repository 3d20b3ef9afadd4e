// Shapes the `FromMeta` derive cannot generate a parser for: the derive fails with
// the message.
use quorbet::FromMeta;

#[derive(FromMeta)]
struct Pair(bool, bool);

#[derive(FromMeta)]
struct Nothing();

#[derive(FromMeta)]
enum Mode {
    Fast,
    Pair(bool, bool),
}

// Skipped, the same variant needs no arm.
#[derive(FromMeta)]
enum Fine {
    Fast,
    #[quorbet(skip)]
    Pair(bool, bool),
}

fn main() {}
