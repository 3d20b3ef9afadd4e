// A derive whose declaration has errors reports them, and code that uses the type still
// finds the trait's function: no error of its own follows the derive's.
use quorbet::{FromDeriveInput, FromMeta};

#[derive(FromDeriveInput)]
#[quorbet(attributes(my), nonsense)]
struct Opts<T> {
    name: T,
}

#[derive(FromMeta)]
struct Inner {
    #[quorbet(rename = 1)]
    level: u8,
}

fn read(input: &syn::DeriveInput) -> quorbet::Result<(Opts<String>, Inner)> {
    let opts = Opts::from_derive_input(input)?;
    let inner = Inner::from_meta(&syn::parse_quote!(inner(level = 1)))?;
    Ok((opts, inner))
}

fn main() {
    let _ = read;
}
