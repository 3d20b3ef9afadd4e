//! Delays written as text, `"250ms"` or `"2s"`: the conversion that the options' `with`
//! names, since `std::time::Duration` cannot have a `FromMeta` impl in this crate.

use std::time::Duration;

use quorbet::syntax::MetaNode;
use quorbet::{Error, FromMeta, Result};

/// The units a delay may end in, with their length in microseconds.
const UNITS: [(&str, u64); 4] = [
    ("us", 1),
    ("ms", 1_000),
    ("s", 1_000_000),
    ("m", 60_000_000),
];

/// Reads `name = "250ms"`. Another form or literal kind gets quorbet's own message;
/// text that is no delay is reported at the string.
pub fn read_delay(item: &MetaNode) -> Result<Duration> {
    let text = syn::LitStr::from_meta(item)?;
    parse_delay(&text.value()).map_err(|error| error.with_span(&text))
}

/// A whole number directly followed by `us`, `ms`, `s` or `m`.
fn parse_delay(text: &str) -> Result<Duration> {
    let digits_end = text
        .find(|c: char| !c.is_ascii_digit())
        .unwrap_or(text.len());
    let (digits, unit) = text.split_at(digits_end);
    let micros_per_unit = UNITS
        .iter()
        .find(|(name, _)| *name == unit)
        .map(|(_, micros)| *micros);
    let (Some(micros_per_unit), false) = (micros_per_unit, digits.is_empty()) else {
        return Err(Error::custom(format_args!(
            "Invalid delay `{text}`: expected a whole number and a unit (`us`, `ms`, `s` or `m`), as in `250ms`"
        )));
    };
    digits
        .parse::<u64>()
        .ok()
        .and_then(|count| count.checked_mul(micros_per_unit))
        .map(Duration::from_micros)
        .ok_or_else(|| Error::custom(format_args!("Delay `{text}` is too long")))
}

#[cfg(test)]
mod tests {
    use super::*;

    #[test]
    fn reads_each_unit_and_refuses_what_is_no_delay() {
        let ok = [
            ("0ms", Duration::ZERO),
            ("250us", Duration::from_micros(250)),
            ("250ms", Duration::from_millis(250)),
            ("2s", Duration::from_secs(2)),
            ("3m", Duration::from_secs(180)),
        ];
        for (text, expected) in ok {
            assert_eq!(parse_delay(text).unwrap(), expected, "{text}");
        }
        for text in ["", "ms", "10", "10 ms", "1.5s", "-1s", "10h", "10MS", "s10"] {
            let message = parse_delay(text).unwrap_err().to_string();
            assert!(
                message.starts_with(&format!("Invalid delay `{text}`")),
                "{text}: {message}"
            );
        }
        let huge = format!("{}m", u64::MAX / 60_000_000 + 1);
        assert_eq!(
            parse_delay(&huge).unwrap_err().to_string(),
            format!("Delay `{huge}` is too long")
        );
        let overflowing_digits = "99999999999999999999999s";
        assert!(parse_delay(overflowing_digits).is_err());
    }

    #[test]
    fn takes_only_a_string_value() {
        let item: MetaNode = syn::parse_quote!(base = "5ms");
        assert_eq!(read_delay(&item).unwrap(), Duration::from_millis(5));
        let cases = [
            (syn::parse_quote!(base = 5), "Unexpected literal type `int`"),
            (
                syn::parse_quote!(base),
                "Unexpected meta-item format `word`",
            ),
            (
                syn::parse_quote!(base("5ms")),
                "Unexpected meta-item format `list`",
            ),
        ];
        for (item, message) in cases {
            let item: MetaNode = item;
            let error = read_delay(&item).unwrap_err();
            assert_eq!(error.to_string(), message);
            assert!(error.has_span());
        }
    }
}
