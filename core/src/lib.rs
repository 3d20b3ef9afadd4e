//! The quorbet engine, C++17, which this crate's build script compiles and links. An
//! implementation detail of `quorbet_macro`: depend on `quorbet` instead.
//!
//! The crate has no Rust code: the engine's safe Rust face is `quorbet_bridge`, which
//! compiles while the engine does, instead of after it. A crate that calls the engine
//! through `quorbet_bridge` depends on this one too, for the library to link.

#![no_std]
