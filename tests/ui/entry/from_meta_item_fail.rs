// The retired derive reports one error whatever the item and its options.
use quorbet::FromMetaItem;

#[derive(FromMetaItem)]
#[quorbet(no_such_option = 1, "literal", nested(deep(deeper)))]
struct Retired {
    #[quorbet(skip = "not a flag")]
    a: u8,
}

#[derive(FromMetaItem)]
enum RetiredEnum {
    #[quorbet(rename = 5)]
    A,
}

#[derive(FromMetaItem)]
union RetiredUnion {
    a: u8,
}

fn main() {}
