// `#[quorbet(...)]` is a known helper attribute under every working derive, on the
// item, its fields and its variants.
use quorbet::{FromAttributes, FromDeriveInput, FromField, FromMeta, FromTypeParam, FromVariant};

#[derive(FromMeta)]
#[quorbet(rename_all = "snake_case")]
enum Mode {
    #[quorbet(rename = "fast")]
    Fast,
    Slow(#[quorbet(default)] u8),
}

#[derive(FromAttributes)]
#[quorbet(attributes(my_attr))]
struct Attrs {
    #[quorbet(default)]
    a: bool,
}

#[derive(FromDeriveInput)]
#[quorbet(attributes(my_attr), supports(struct_named))]
pub struct Input<T> {
    value: T,
}

#[derive(FromField)]
#[quorbet(attributes(my_attr))]
struct Field {
    #[quorbet(skip)]
    n: u8,
}

#[derive(FromTypeParam)]
struct TypeParam;

#[derive(FromVariant)]
#[quorbet(attributes(my_attr))]
pub(crate) struct Variant<'a> {
    #[quorbet(rename = "x")]
    x: String,
    #[quorbet(skip)]
    r: Option<&'a str>,
}

fn main() {
    let _ = (Mode::Fast, Mode::Slow(1));
    let _ = Attrs { a: true }.a;
    let _ = Input { value: 0 }.value;
    let _ = Field { n: 0 }.n;
    let _ = TypeParam;
    let _ = Variant { x: String::new(), r: None }.x;
}
