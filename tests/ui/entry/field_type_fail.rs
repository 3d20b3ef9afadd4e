// What the author's own declaration lacks is reported at the field: a type without a
// conversion, a default or skip on a type without `Default`, `multiple` on a type
// that is no collection, and a magic field of the wrong type.
use quorbet::{FromField, FromMeta};

struct NoConversion;

#[derive(Debug)]
struct NoDefault(u8);

impl FromMeta for NoDefault {}

#[derive(FromMeta)]
struct Conversion {
    plain: u8,
    missing: NoConversion,
}

#[derive(FromMeta)]
struct Defaults {
    #[quorbet(default)]
    given: NoDefault,
    #[quorbet(skip)]
    skipped: NoDefault,
}

#[derive(FromMeta)]
struct Multiple {
    #[quorbet(multiple)]
    count: u8,
}

#[derive(FromField)]
struct Magic {
    ident: String,
}

// The field's identifier is optional (a tuple field has none): the mismatch is
// reported at the field. The code that fills the field resolves its names where the
// derive is called, so rustc writes its suggestion to unwrap at the derive.
#[derive(FromField)]
struct RequiredIdent {
    ident: syn::Ident,
}

fn main() {}
