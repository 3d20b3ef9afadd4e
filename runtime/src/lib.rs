//! Option parsing for procedural macros.
//!
//! Describe the options of your macro as a struct, derive one of the parsers
//! ([`FromMeta`], [`FromDeriveInput`], [`FromField`], [`FromTypeParam`],
//! [`FromVariant`], [`FromAttributes`]) and get back either the filled-in struct or
//! an [`Error`] that holds every problem found, each with its span. Emit it with
//! [`Error::write_errors`]:
//!
//! ```
//! use quorbet::Error;
//!
//! let mut errors = Error::accumulator();
//! errors.push(Error::unknown_field_with_alts("nmae", &["name", "value"]));
//! errors.push(Error::missing_field("value").at("opts"));
//! let error = errors.finish().unwrap_err();
//! assert_eq!(
//!     error.to_string(),
//!     "Multiple errors: (Unknown field: `nmae`. Did you mean `name`?, Missing field `value` at opts)"
//! );
//! let tokens = error.write_errors(); // two `::core::compile_error! { ... }`
//! # assert_eq!(tokens.into_iter().count(), 16);
//! ```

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
