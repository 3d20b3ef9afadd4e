// Half-typed code with a stray delimiter: rustc refuses it before any derive runs, so
// its error is the only one. Editors' proc-macro servers do hand such code to the
// derives, which report each unmatched delimiter at itself.
use quorbet::FromMeta;

#[derive(FromMeta)]
struct Opts {
    level: u8 )
}

fn main() {}
