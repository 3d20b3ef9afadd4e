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

// This crate only gathers the two halves under one name. The runtime, which
// generated code calls as `::quorbet::...`, lives in `quorbet_runtime` so that it
// compiles beside the engine of the derives instead of after it.

#[doc(hidden)]
pub use quorbet_runtime::export;
#[doc(inline)]
pub use quorbet_runtime::{ast, error, syntax, util};

#[doc(no_inline)]
pub use error::{Error, Result};
#[doc(inline)]
pub use quorbet_runtime::{EmitTokens, FromMeta};
#[doc(inline)]
pub use quorbet_runtime::{
    FromAttributes, FromDeriveInput, FromField, FromGenerics, FromTypeParam, FromVariant,
};
// Each derive shares its name with the trait it implements: a trait and a derive
// macro live in different namespaces, so `quorbet::FromField` names both.
#[doc = include_str!("../docs/from_field.md")]
#[doc = include_str!("../docs/node-options.md")]
#[doc = include_str!("../docs/item-options.md")]
#[doc = include_str!("../docs/field-options.md")]
pub use quorbet_macro::FromField;

#[doc = include_str!("../docs/from_type_param.md")]
#[doc = include_str!("../docs/node-options.md")]
#[doc = include_str!("../docs/item-options.md")]
#[doc = include_str!("../docs/field-options.md")]
pub use quorbet_macro::FromTypeParam;

#[doc = include_str!("../docs/from_variant.md")]
#[doc = include_str!("../docs/node-options.md")]
#[doc = include_str!("../docs/item-options.md")]
#[doc = include_str!("../docs/field-options.md")]
pub use quorbet_macro::FromVariant;

#[doc = include_str!("../docs/from_attributes.md")]
#[doc = include_str!("../docs/node-options.md")]
#[doc = include_str!("../docs/item-options.md")]
#[doc = include_str!("../docs/field-options.md")]
pub use quorbet_macro::FromAttributes;

#[doc = include_str!("../docs/from_meta_item.md")]
pub use quorbet_macro::FromMetaItem;

#[doc = include_str!("../docs/from_derive_input.md")]
#[doc = include_str!("../docs/node-options.md")]
#[doc = include_str!("../docs/item-options.md")]
#[doc = include_str!("../docs/field-options.md")]
pub use quorbet_macro::FromDeriveInput;

#[doc = include_str!("../docs/from_meta.md")]
#[doc = include_str!("../docs/item-options.md")]
#[doc = include_str!("../docs/field-options.md")]
#[doc = include_str!("../docs/from_meta-examples.md")]
pub use quorbet_macro::FromMeta;
