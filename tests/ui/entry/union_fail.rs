// A union is rejected by every working derive, with exactly one error each.
use quorbet::{FromAttributes, FromDeriveInput, FromField, FromMeta, FromTypeParam, FromVariant};

#[derive(FromMeta)]
union A { a: u8 }

#[derive(FromAttributes)]
#[quorbet(attributes(x))]
union B { b: u8 }

#[derive(FromDeriveInput)]
union C<T: Copy> { c: T }

#[derive(FromField)]
pub union D where Self: Sized { d: u8 }

#[derive(FromTypeParam)]
union E { #[quorbet(skip)] e: u8 }

#[derive(FromVariant)]
pub(crate) union F { f: u16 }

fn main() {}
