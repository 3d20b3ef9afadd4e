// Generated parsers compile without a warning, even in shapes where parts of the
// standard body have nothing to do.
#![deny(warnings)]
use quorbet::FromMeta;

#[derive(FromMeta)]
#[quorbet(allow_unknown_fields)]
struct NothingToRead {}

#[derive(FromMeta, Default)]
#[quorbet(allow_unknown_fields, default)]
struct AllSkipped {
    #[quorbet(skip)]
    a: u8,
}

#[derive(FromMeta, Default)]
#[quorbet(default)]
struct OwnDefaults {
    #[quorbet(default = "seven")]
    a: u8,
}

fn seven() -> u8 {
    7
}

#[derive(FromMeta)]
enum Empty {}

#[derive(FromMeta)]
enum Units {
    #[quorbet(skip)]
    A,
    B,
}

#[derive(FromMeta)]
#[quorbet(allow_unknown_fields)]
enum Lenient {
    S {},
}

#[derive(FromMeta)]
struct Generic<'a, T, const N: usize>
where
    T: Clone,
{
    #[quorbet(skip)]
    r: Option<&'a [T; N]>,
    t: T,
}

fn main() {
    let _ = (NothingToRead {}, AllSkipped { a: 0 }.a, OwnDefaults::default().a, Units::B);
    let _ = |e: Empty| match e {};
    let _ = Lenient::S {};
    let _ = Generic::<'static, String, 1> { r: None, t: String::new() }.t;
    let _ = Generic::<'static, String, 1>::from_list(&[]).map(|g| g.r);
}
