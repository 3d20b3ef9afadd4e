//! The safe Rust face of the engine of quorbet's derives. An implementation detail
//! of `quorbet_macro`: depend on `quorbet` instead.
//!
//! Nothing here is public API, and the items are hidden from the documentation: any
//! of them may change or go away in any release, patch releases included. Only
//! `quorbet_macro` and quorbet's own tests call them, and they are released together
//! with this crate.
//!
//! The engine is C++ behind a small C ABI (`include/quorbet/bridge.h`), compiled by
//! `quorbet_core`. This crate offers its calls, the byte format of the bridge, which
//! the differential tests also write from `proc_macro2` tokens, and the conversion of
//! the compiler's token streams to and from it that the derives run on.
//! It does not depend on `quorbet_core`, so that it compiles while the engine does: a
//! crate that calls the engine through it depends on both and names `quorbet_core`
//! (`use quorbet_core as _;`), which links the engine's library.

#![deny(unsafe_op_in_unsafe_fn)]
#![warn(missing_docs)]

extern crate proc_macro;

use std::fmt;

/// The seven derives, numbered as the engine numbers them (`enum quorbet_derive` in
/// the C header).
#[doc(hidden)]
#[derive(Clone, Copy, Debug, PartialEq, Eq)]
#[repr(u32)]
pub enum Derive {
    /// `#[derive(FromMeta)]`.
    FromMeta = 1,
    /// `#[derive(FromMetaItem)]`, retired: it only reports its replacement.
    FromMetaItem = 2,
    /// `#[derive(FromAttributes)]`.
    FromAttributes = 3,
    /// `#[derive(FromDeriveInput)]`.
    FromDeriveInput = 4,
    /// `#[derive(FromField)]`.
    FromField = 5,
    /// `#[derive(FromTypeParam)]`.
    FromTypeParam = 6,
    /// `#[derive(FromVariant)]`.
    FromVariant = 7,
}

/// An expansion the engine gave up on, with the message the derive fails with.
#[doc(hidden)]
#[derive(Clone, Debug, PartialEq, Eq)]
pub struct Abandoned(pub String);

impl fmt::Display for Abandoned {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        f.write_str(&self.0)
    }
}

mod ffi {
    #[repr(C)]
    pub struct Buffer {
        pub ptr: *mut u8,
        pub len: usize,
    }

    // The engine library comes from quorbet_core's build script, which also names the
    // C++ standard library and where both are; it is linked by the final artifact,
    // after this crate, which calls it (and the link order wants it after its callers).
    #[link(name = "quorbet_engine", kind = "static", modifiers = "-bundle")]
    extern "C" {
        pub fn quorbet_expand(derive: u32, input: *const u8, len: usize, out: *mut Buffer) -> i32;
        pub fn quorbet_free(buffer: Buffer);
    }
}

const STATUS_OK: i32 = 0;

/// Calls one engine entry and copies its buffer out before freeing it.
fn call(f: impl FnOnce(*mut ffi::Buffer) -> i32) -> Result<Vec<u8>, Abandoned> {
    let mut buffer = ffi::Buffer { ptr: std::ptr::null_mut(), len: 0 };
    let status = f(&mut buffer);
    let bytes = if buffer.ptr.is_null() || buffer.len == 0 {
        Vec::new()
    } else {
        // SAFETY: the engine hands out `len` initialized bytes at `ptr`, owned by it
        // until `quorbet_free`.
        unsafe { std::slice::from_raw_parts(buffer.ptr, buffer.len) }.to_vec()
    };
    // SAFETY: the buffer came from the engine and is freed exactly once.
    unsafe { ffi::quorbet_free(buffer) };
    if status == STATUS_OK {
        Ok(bytes)
    } else {
        Err(Abandoned(String::from_utf8_lossy(&bytes).into_owned()))
    }
}

/// Runs one derive on input records (see [`bridge::Encoder`]) and returns output
/// records (see [`bridge::Decoder`]).
#[doc(hidden)]
pub fn expand(derive: Derive, input: &[u8]) -> Result<Vec<u8>, Abandoned> {
    // SAFETY: `input` is valid for its length; `out` is a valid buffer slot.
    call(|out| unsafe { ffi::quorbet_expand(derive as u32, input.as_ptr(), input.len(), out) })
}

#[doc(hidden)]
pub mod bridge;

mod tokens;
#[doc(hidden)]
pub use tokens::expand_tokens;

#[cfg(feature = "debug")]
mod debug_ffi {
    use super::ffi::Buffer;

    extern "C" {
        pub fn quorbet_lex_dump(text: *const u8, len: usize, out: *mut Buffer) -> i32;
        pub fn quorbet_parse_dump(input: *const u8, len: usize, out: *mut Buffer) -> i32;
        pub fn quorbet_parse_check(text: *const u8, len: usize, out: *mut Buffer) -> i32;
    }
}

#[cfg(feature = "debug")]
#[doc(hidden)]
/// Lexes Rust source with the engine's lexer and returns its textual token dump
/// (one token per line), or the lexer's error. A debug entry for the lexer's
/// differential test.
pub fn lex_dump(source: &str) -> Result<String, Abandoned> {
    // SAFETY: `source` is valid for its length; `out` is a valid buffer slot.
    let bytes = call(|out| unsafe { debug_ffi::quorbet_lex_dump(source.as_ptr(), source.len(), out) })?;
    Ok(String::from_utf8_lossy(&bytes).into_owned())
}

#[cfg(feature = "debug")]
#[doc(hidden)]
/// Parses input records (see [`bridge::Encoder`]) as a derive input and returns the
/// engine's textual dump of the node (format in `src/syntax/debug.hpp`), or the parse
/// errors. A debug entry for differential tests.
pub fn parse_dump(input: &[u8]) -> Result<String, Abandoned> {
    // SAFETY: `input` is valid for its length; `out` is a valid buffer slot.
    let bytes = call(|out| unsafe { debug_ffi::quorbet_parse_dump(input.as_ptr(), input.len(), out) })?;
    Ok(String::from_utf8_lossy(&bytes).into_owned())
}

#[cfg(feature = "debug")]
#[doc(hidden)]
/// Lexes and parses Rust source as a derive input and only reports whether it
/// parsed; for the parse benchmark.
pub fn parse_check(source: &str) -> Result<(), Abandoned> {
    // SAFETY: `source` is valid for its length; `out` is a valid buffer slot.
    call(|out| unsafe { debug_ffi::quorbet_parse_check(source.as_ptr(), source.len(), out) }).map(|_| ())
}
