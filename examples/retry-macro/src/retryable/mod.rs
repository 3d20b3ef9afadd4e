//! `#[derive(Retryable)]`: implements `retry_support::Retryable` for an error enum from
//! the `#[retryable(...)]` options on it, its variants and their fields.

mod docs;
mod generate;
mod options;

use proc_macro2::TokenStream;
use quorbet::{Error, FromDeriveInput, Result};
use quote::ToTokens;

use self::options::{RetryableEnum, RetryableVariant};

/// The impl, or one compile error per problem in the input.
pub fn expand(input: TokenStream) -> TokenStream {
    let input = match syn::parse2::<syn::DeriveInput>(input) {
        Ok(input) => input,
        Err(error) => return error.to_compile_error(),
    };
    match read(&input) {
        Ok(options) => generate::implement(&options),
        Err(error) => error.write_errors(),
    }
}

/// The options of the whole enum. An error that knows no place of its own, such as
/// the shape error for a struct, is reported at the type's name.
fn read(input: &syn::DeriveInput) -> Result<RetryableEnum> {
    let options =
        RetryableEnum::from_derive_input(input).map_err(|error| error.with_span(&input.ident))?;
    let mut errors = Error::accumulator();
    for variant in options.variants() {
        errors.handle(check(&options, variant));
    }
    errors.finish_with(options)
}

/// Options that could never take effect: they are mistakes, not defaults.
fn check(options: &RetryableEnum, variant: &RetryableVariant) -> Result<()> {
    let mut errors = Error::accumulator();
    if !variant.is_transient(options) {
        let never_used = |option: &str, tokens: &TokenStream| {
            Error::custom(format_args!(
                "`{option}` is never used: `{}` is not transient",
                variant.ident
            ))
            .with_span(tokens)
        };
        if let Some(after) = &variant.after {
            errors.push(never_used("after", &after.tokens));
        }
        if let Some(max_attempts) = &variant.max_attempts {
            errors.push(never_used("max_attempts", &max_attempts.tokens));
        }
        for field in variant.delay_fields() {
            errors.push(never_used("retry_after", field.mark));
        }
    }
    let mut delay_fields = variant.delay_fields();
    if let Some(first) = delay_fields.next() {
        for field in delay_fields {
            errors.push(
                Error::custom(format_args!(
                    "Only one field can give the delay of `{}`: field `{}` already does",
                    variant.ident,
                    first.member.to_token_stream()
                ))
                .with_span(field.mark),
            );
        }
    }
    errors.finish()
}
