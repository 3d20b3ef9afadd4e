//! The body model of structs and enums, independent of what is stored per field or
//! per variant, and its filling from syntax nodes.

mod data;
mod from_node;

pub use self::data::{Data, Fields, Style};
