//! The body model of structs and enums, independent of what is stored per field or
//! per variant.

mod data;

pub use self::data::{Data, Fields, Style};
