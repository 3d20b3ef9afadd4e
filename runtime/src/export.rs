//! Standard items named by generated code through a path that a user's own items
//! named `Ok`, `Vec`, `Default` or `bool`, or macros named `format`, cannot shadow.
//! Not part of the public API.

pub use core::convert::From;
pub use core::default::Default;
pub use core::option::Option::{self, None, Some};
pub use core::primitive::bool;
pub use core::result::Result::{Err, Ok};
pub use std::format;
pub use std::string::ToString;
pub use std::vec::Vec;
