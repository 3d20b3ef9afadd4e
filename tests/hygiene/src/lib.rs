//! Every derive on declarations whose own names would capture generated code that
//! names things loosely: fields called like the generated locals, `with`, `default`,
//! `map` and `and_then` paths that are a single name equal to a field's, glob-imported
//! variants named `None`, `Some`, `Ok` and `Err`, a local `struct bool`, and macros
//! named `vec` and `format`. The crate must compile without a warning, under
//! `clippy::pedantic` as under the defaults (the test command runs clippy on it).
#![deny(warnings, clippy::pedantic)]
#![allow(dead_code)]

// Macros named like the standard ones that generated code could reach unqualified;
// defined before the modules, so in scope in all of them.
#[allow(unused_macros)]
macro_rules! vec {
    ($($t:tt)*) => {
        compile_error!("generated code used an unqualified vec!")
    };
}
#[allow(unused_macros)]
macro_rules! format {
    ($($t:tt)*) => {
        compile_error!("generated code used an unqualified format!")
    };
}

/// Glob-imported where the derives expand: its variants take the prelude's names.
pub enum Tri {
    None,
    Some,
    Ok,
    Err,
}

pub mod from_meta;
pub mod macro_made;
pub mod nodes;
