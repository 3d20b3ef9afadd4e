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
    ident: T,
}

#[derive(FromField)]
struct Field(#[quorbet(skip)] u8);

#[derive(FromTypeParam)]
struct TypeParam;

#[derive(FromVariant)]
#[quorbet(attributes(my_attr))]
pub(crate) struct Variant<'a> {
    #[quorbet(rename = "x")]
    x: &'a str,
}

fn main() {
    let _ = (Mode::Fast, Mode::Slow(1));
    let _ = Attrs { a: true }.a;
    let _ = Input { ident: 0 }.ident;
    let _ = Field(0).0;
    let _ = TypeParam;
    let _ = Variant { x: "" }.x;
}
