//! Numbers from number literals: integers from integer literals, floats from float
//! or integer literals, with an error that names a value the type cannot hold.

use syn::Lit;

use super::{dispatch_value, FromMeta};
use crate::{Error, Result};

/// "Value `digits` is out of range for `ty`", at the literal. The value is shown in
/// base 10 without suffix or underscores, so `0x1_00u16` shows as `256`.
fn out_of_range(digits: &str, ty: &str, lit: &Lit) -> Error {
    Error::custom(format_args!("Value `{digits}` is out of range for `{ty}`")).with_span(lit)
}

macro_rules! integers {
    ($($ty:ident)*) => {$(
        impl FromMeta for $ty {
            fn from_value(value: &Lit) -> Result<Self> {
                match value {
                    // The digits parse only when they fit: any failure is a range error,
                    // `-1` for an unsigned type included.
                    Lit::Int(int) => int
                        .base10_parse()
                        .map_err(|_| out_of_range(int.base10_digits(), stringify!($ty), value)),
                    _ => dispatch_value(value),
                }
            }
        }
    )*};
}

integers!(u8 u16 u32 u64 u128 usize i8 i16 i32 i64 i128 isize);

macro_rules! floats {
    ($($ty:ident)*) => {$(
        impl FromMeta for $ty {
            fn from_value(value: &Lit) -> Result<Self> {
                let digits = match value {
                    Lit::Float(float) => float.base10_digits(),
                    Lit::Int(int) => int.base10_digits(),
                    _ => return dispatch_value(value),
                };
                // A finite literal that rounds to infinity does not fit the type.
                match digits.parse::<$ty>() {
                    Ok(number) if number.is_finite() => Ok(number),
                    _ => Err(out_of_range(digits, stringify!($ty), value)),
                }
            }
        }
    )*};
}

floats!(f32 f64);
