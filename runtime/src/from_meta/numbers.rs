//! Numbers from number literals: integers from integer literals, floats from float
//! or integer literals, with an error that names a value the type cannot hold.

use syn::Lit;

use super::FromMeta;
use crate::{Error, Result};

/// "Value `digits` is out of range for `ty`", at the literal. The value is shown in
/// base 10 without suffix or underscores, so `0x1_00u16` shows as `256`.
fn out_of_range(digits: &str, ty: &str, lit: &Lit) -> Error {
    Error::custom(format_args!("Value `{digits}` is out of range for `{ty}`")).spanned_at(lit)
}

/// Why an integer type refuses `value`: any literal but an integer is the refusal of
/// its kind, as the default `from_value` would give it, since a number reads no
/// string, char or bool; an integer is out of range for `ty`, `-1` for an unsigned
/// type included.
fn refusal(value: &Lit, ty: &str) -> Error {
    match value {
        Lit::Int(int) => out_of_range(int.base10_digits(), ty, value),
        _ => Error::unexpected_lit_type(value),
    }
}

// The digits are read as the widest integer of the type's signedness and compared
// with the type's bounds, so one reader serves every type and each type's impl only
// narrows. Each type holds exactly the values that parse as it: a `-` fails for
// unsigned types whatever follows, as it does when they parse the digits themselves.

/// The value of an integer literal if it lies from `min` to `max`.
fn unsigned(value: &Lit, min: u128, max: u128) -> Option<u128> {
    let Lit::Int(int) = value else { return None };
    match widest_unsigned(int.base10_digits())? {
        number if min <= number && number <= max => Some(number),
        _ => None,
    }
}

/// The value of an integer literal if it lies from `min` to `max`.
fn signed(value: &Lit, min: i128, max: i128) -> Option<i128> {
    let Lit::Int(int) = value else { return None };
    match widest_signed(int.base10_digits())? {
        number if min <= number && number <= max => Some(number),
        _ => None,
    }
}

fn widest_unsigned(digits: &str) -> Option<u128> {
    match decimal(digits)? {
        (false, magnitude) => Some(magnitude),
        (true, _) => None,
    }
}

fn widest_signed(digits: &str) -> Option<i128> {
    match decimal(digits)? {
        (false, magnitude) => i128::try_from(magnitude).ok(),
        // `i128::MIN` has the one magnitude beyond `i128::MAX`.
        (true, magnitude) if magnitude <= i128::MIN.unsigned_abs() => {
            Some(0i128.wrapping_sub_unsigned(magnitude))
        }
        (true, _) => None,
    }
}

/// The sign and magnitude of decimal digits as `str::parse` reads them for an
/// integer: an optional `+` or `-`, then at least one digit; `None` for anything
/// else or a magnitude beyond `u128`. A loop instead of `u128::from_str`, whose
/// radix parser is far larger than this to compile, twice over with `i128`'s.
fn decimal(digits: &str) -> Option<(bool, u128)> {
    let (negative, digits) = match digits.as_bytes() {
        [b'-', rest @ ..] => (true, rest),
        [b'+', rest @ ..] => (false, rest),
        all => (false, all),
    };
    if digits.is_empty() {
        return None;
    }
    let mut magnitude: u128 = 0;
    for &byte in digits {
        if !byte.is_ascii_digit() {
            return None;
        }
        magnitude = magnitude.checked_mul(10)?.checked_add(u128::from(byte - b'0'))?;
    }
    Some((negative, magnitude))
}

// The bounds are the type's own, so the casts from the widest integer keep the value.
macro_rules! integers {
    ($read:ident: $($ty:ident)*) => {$(
        /// An integer literal, `-1` included, in any base and with any suffix, whose
        /// value fits the type; "Value \`300\` is out of range for \`u8\`" otherwise.
        impl FromMeta for $ty {
            fn from_value(value: &Lit) -> Result<Self> {
                match $read(value, $ty::MIN as _, $ty::MAX as _) {
                    Some(number) => Ok(number as $ty),
                    None => Err(refusal(value, stringify!($ty))),
                }
            }
        }
    )*};
}

integers!(unsigned: u8 u16 u32 u64 u128 usize);
integers!(signed: i8 i16 i32 i64 i128 isize);

// A non-zero integer reads what its integer reads; zero, like any value the type
// cannot hold, is out of range for it: "Value `0` is out of range for `NonZeroU8`".
macro_rules! non_zero {
    ($read:ident: $($ty:ident($int:ident))*) => {$(
        impl FromMeta for core::num::$ty {
            fn from_value(value: &Lit) -> Result<Self> {
                if let Some(number) = $read(value, $int::MIN as _, $int::MAX as _) {
                    if let Some(number) = Self::new(number as $int) {
                        return Ok(number);
                    }
                }
                Err(refusal(value, stringify!($ty)))
            }
        }
    )*};
}

non_zero!(unsigned:
    NonZeroU8(u8) NonZeroU16(u16) NonZeroU32(u32) NonZeroU64(u64) NonZeroU128(u128)
    NonZeroUsize(usize)
);
non_zero!(signed:
    NonZeroI8(i8) NonZeroI16(i16) NonZeroI32(i32) NonZeroI64(i64) NonZeroI128(i128)
    NonZeroIsize(isize)
);

macro_rules! floats {
    ($($ty:ident)*) => {$(
        /// A float or integer literal whose value is finite in the type; "Value
        /// \`1e40\` is out of range for \`f32\`" otherwise.
        impl FromMeta for $ty {
            fn from_value(value: &Lit) -> Result<Self> {
                let digits = match value {
                    Lit::Float(float) => float.base10_digits(),
                    Lit::Int(int) => int.base10_digits(),
                    _ => return Err(Error::unexpected_lit_type(value)),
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

#[cfg(test)]
mod tests {
    use proc_macro2::Span;
    use syn::{Lit, LitInt};

    use super::{widest_signed, widest_unsigned};
    use crate::FromMeta;

    // Every type against the standard parser of that very type, at the edges of
    // every range: the widest parse and the narrowing must accept the same digits,
    // and a non-zero type must refuse `0` and `-0` as its own parser does.
    #[test]
    fn integers_read_the_digits_that_their_own_parser_reads() {
        let digits = [
            "0",
            "-0",
            "1",
            "-1",
            "127",
            "128",
            "-128",
            "-129",
            "255",
            "256",
            "32767",
            "32768",
            "-32768",
            "-32769",
            "65535",
            "65536",
            "2147483647",
            "2147483648",
            "-2147483648",
            "-2147483649",
            "4294967295",
            "4294967296",
            "9223372036854775807",
            "9223372036854775808",
            "-9223372036854775808",
            "-9223372036854775809",
            "18446744073709551615",
            "18446744073709551616",
            "170141183460469231731687303715884105727",
            "170141183460469231731687303715884105728",
            "-170141183460469231731687303715884105728",
            "-170141183460469231731687303715884105729",
            "340282366920938463463374607431768211455",
            "340282366920938463463374607431768211456",
            "-340282366920938463463374607431768211455",
            "1000000000000000000000000000000000000000000",
        ];
        macro_rules! check {
            ($($ty:ident)*) => {$(
                for text in digits {
                    let lit = Lit::Int(LitInt::new(text, Span::call_site()));
                    assert_eq!(
                        $ty::from_value(&lit).ok(),
                        text.parse::<$ty>().ok(),
                        "{text} as {}",
                        stringify!($ty)
                    );
                }
            )*};
        }
        check!(u8 u16 u32 u64 u128 usize i8 i16 i32 i64 i128 isize);
        use core::num::*;
        check!(NonZeroU8 NonZeroU16 NonZeroU32 NonZeroU64 NonZeroU128 NonZeroUsize);
        check!(NonZeroI8 NonZeroI16 NonZeroI32 NonZeroI64 NonZeroI128 NonZeroIsize);
    }

    // Signs and stray characters that no literal's digits hold, against the standard
    // parser all the same, so that the reader stays its exact match.
    #[test]
    fn the_widest_readers_take_what_the_standard_parser_takes() {
        for text in ["", "+", "-", "+0", "+1", "-+1", "+-1", "--1", "1a", " 1", "0001", "-0001"] {
            assert_eq!(widest_unsigned(text), text.parse::<u128>().ok(), "{text:?}");
            assert_eq!(widest_signed(text), text.parse::<i128>().ok(), "{text:?}");
        }
    }
}
