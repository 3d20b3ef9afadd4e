// Declaration errors of `attribute`: a derive that reads no node, and a name that the
// attribute walk would read in two ways.
use quorbet::{FromDeriveInput, FromField, FromMeta};

#[derive(FromMeta)]
struct Meta {
    #[quorbet(attribute = "default")]
    value: syn::Expr,
}

#[derive(FromDeriveInput)]
#[quorbet(attributes(my, default), forward_attrs(doc))]
struct Input {
    #[quorbet(attribute = "default")]
    value: syn::Expr,
    #[quorbet(attribute = "doc", multiple)]
    docs: Vec<syn::Expr>,
}

#[derive(FromField)]
struct Field {
    #[quorbet(attribute = "default")]
    value: syn::Expr,
    #[quorbet(attribute = "default", default)]
    again: Option<syn::Expr>,
}

fn main() {}
