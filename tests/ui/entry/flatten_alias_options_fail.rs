// Declaration errors of `flatten` and `alias`, each at the option at fault: the
// options a flattened field cannot take, flatten on a tuple or magic field, an alias
// that is empty, not a string, or already a key or an alias.
use quorbet::{FromDeriveInput, FromMeta};

#[derive(FromMeta)]
struct Common {
    name: String,
}

#[derive(FromMeta)]
struct Conflicts {
    #[quorbet(flatten, rename = "c", default, multiple)]
    common: Common,
}

#[derive(FromMeta)]
struct Tuple(#[quorbet(flatten)] Common);

#[derive(FromDeriveInput)]
#[quorbet(attributes(my))]
struct Magic {
    #[quorbet(flatten)]
    ident: syn::Ident,
}

#[derive(FromMeta)]
struct Aliases {
    #[quorbet(alias = "", alias = 5, alias = "t", alias = "t")]
    table: String,
}

// A sibling's key, checked once the field's own options are sound.
#[derive(FromMeta)]
struct Taken {
    table: String,
    #[quorbet(alias = "table")]
    other: String,
}

#[derive(FromMeta)]
enum Mode {
    #[quorbet(alias = "slow")]
    Fast,
    Slow,
}

fn main() {}
