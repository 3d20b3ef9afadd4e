//! The runtime of quorbet: what the code that quorbet's derives generate calls, and
//! what a macro built on them calls itself. [`Error`] with its accumulator,
//! [`FromMeta`] and its conversions, the traits that read syntax nodes, the body model
//! in [`ast`], [`util`] and the [`syntax`] facade over `syn`.
//!
//! Depend on `quorbet` instead, which re-exports every item of this crate under the
//! same path, next to the derives; generated code names them as `::quorbet::...`.
//! The same sources build `quorbet_runtime` on syn 3 and `quorbet_runtime_syn2` on
//! syn 2, re-exported by `quorbet` and `quorbet-syn2` in turn.
//! The runtime is a package of its own so that it compiles beside the derives' engine,
//! which it does not need, instead of after it.
//!
//! Items hidden from this documentation, such as the `export` module and
//! `util::PathName`, exist for the code the derives generate. They stay public
//! because that code names them from the user's crate, but they are not part of the
//! API: they change whenever the generated code does.

#![warn(missing_docs)]

pub mod ast;
mod emit;
pub mod error;
#[doc(hidden)]
pub mod export;
mod from_meta;
pub mod syntax;
mod traits;
pub mod util;

pub use emit::EmitTokens;
pub use error::{Error, Result};
pub use from_meta::FromMeta;
pub use traits::{
    FromAttributes, FromDeriveInput, FromField, FromGenerics, FromTypeParam, FromVariant,
};
