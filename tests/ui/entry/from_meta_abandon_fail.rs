// Malformed `quorbet` attributes are not gathered: the derive fails with the message.
use quorbet::FromMeta;

#[derive(FromMeta)]
#[quorbet]
struct Word;

#[derive(FromMeta)]
#[quorbet = "x"]
struct NameValue;

#[derive(FromMeta)]
#[quorbet("x")]
struct Literal;

#[derive(FromMeta)]
struct NotALiteral {
    #[quorbet(skip, rename = foo)]
    a: u8,
}

fn main() {}
