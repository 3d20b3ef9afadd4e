//! `#[retry(...)]`: reruns a function that returns a `Result` until it succeeds, its
//! attempts run out, or its error is not worth another try; `#[derive(Retryable)]`,
//! which gives an error enum the retry policy that `#[retry(retryable)]` follows; and
//! `#[derive(Defaults)]`, a `Default` impl whose values the fields' `#[default ...]`
//! attributes give.
//!
//! ```text
//! #[retry(attempts = 5, backoff(exponential(base = "10ms", max = "1s")), when = "is_transient")]
//! fn fetch(url: &str) -> Result<String, std::io::Error> { ... }
//! ```
//!
//! The options are parsed by quorbet from the attribute's arguments; every mistake in
//! them, and in the function's signature, is reported together, each at its tokens.
//! The derive reads the whole enum with quorbet's `FromDeriveInput`, `FromVariant` and
//! `FromField`, and so does `#[derive(Defaults)]`, whose fields read their whole
//! `#[default ...]` attribute. The macros are meant to be used through the
//! `retry-support` crate, which defines the `Retryable` trait that the derive implements.

mod defaults;
mod delay;
mod generate;
mod options;
mod retryable;

use proc_macro::TokenStream;
use quorbet::syntax::NestedNode;
use quorbet::{Error, FromMeta, Result};

use crate::options::RetryOptions;

/// Wraps the function's body in a retry loop. The options, all optional:
///
/// | option | meaning | default |
/// |---|---|---|
/// | `attempts = 5` | runs of the body at most, the first included | `3` |
/// | `backoff = "none"`, `backoff(fixed(delay = "50ms"))`, `backoff(exponential(base = "10ms", factor = 2, max = "1s"))` | the pause before each retry | `"none"` |
/// | `jitter = "none"`, `"full"`, `"equal"` | a random share taken off each pause | `"none"` |
/// | `when = path::to::predicate` or `when = "path::to::predicate"`, repeatable | retry only errors for which one `fn(&E) -> bool` holds | every error |
/// | `log = "silent"`, `"give-up"`, `"each-failure"` | lines on stderr | `"silent"` |
/// | `retryable` | the error type implements `retry_support::Retryable`: only transient errors are retried, with the pause and attempts each error asks for | off |
///
/// The body runs as a closure once per attempt, so it must not move out of the
/// function's arguments; `return` and `?` end the attempt, not the function.
#[proc_macro_attribute]
pub fn retry(args: TokenStream, item: TokenStream) -> TokenStream {
    expand(args.into(), item.into()).into()
}

/// Implements `retry_support::Retryable` for an enum of errors.
///
/// `#[retryable(...)]` on the enum sets defaults for every variant; on a variant it
/// sets that variant's policy:
///
/// | option | meaning | default |
/// |---|---|---|
/// | `transient`, `transient = false` | the error may go away by itself, so it is worth retrying | the enum's, else not transient |
/// | `after = "250ms"` | the pause before retrying this error | the enum's, else the backoff's |
/// | `max_attempts = 3` | attempts at most while this error comes back | the enum's, else the function's `attempts` |
///
/// `#[retryable(retry_after)]` on one field of a variant makes its value the pause;
/// the field is a `Duration`, or an `Option<Duration>` that falls back to `after`.
/// The first paragraph of a variant's doc comment becomes its `description()`. The
/// derive accepts enums only, and refuses options that a variant could never use.
#[proc_macro_derive(Retryable, attributes(retryable))]
pub fn derive_retryable(input: TokenStream) -> TokenStream {
    retryable::expand(input.into()).into()
}

/// Implements `Default` for a struct or an enum, with the values that each field's
/// `#[default ...]` gives; a field without one takes its type's `Default::default()`.
///
/// | on | form | value |
/// |---|---|---|
/// | a field | `#[default = 5]`, `#[default = 'x']`, `#[default = true]` | the literal |
/// | a field | `#[default = "text"]` | the string, through `Into`, so a `String` field takes it |
/// | a field | `#[default(u16::MAX)]`, `#[default(Vec::new())]`, `#[default(1 + 2)]` | the expression, as written |
/// | a variant | `#[default]` | the variant `default()` returns, its fields as above; exactly one |
#[proc_macro_derive(Defaults, attributes(default))]
pub fn derive_defaults(input: TokenStream) -> TokenStream {
    defaults::expand(input.into()).into()
}

fn expand(
    args: proc_macro2::TokenStream,
    item: proc_macro2::TokenStream,
) -> proc_macro2::TokenStream {
    let mut errors = Error::accumulator();
    let options = errors.handle(read_options(args));
    let function = errors.handle(syn::parse2::<syn::ItemFn>(item.clone()).map_err(Error::from));
    let output = function
        .as_ref()
        .and_then(|function| errors.handle(result_type(&function.sig)).cloned());
    match (errors.finish(), options, function, output) {
        (Ok(()), Some(options), Some(function), Some(output)) => {
            generate::wrap(function, &options, &output)
        }
        (Err(error), ..) => {
            // The function stays as written, so that its callers raise no errors of
            // their own on top of these.
            let mut tokens = error.write_errors();
            tokens.extend(item);
            tokens
        }
        (Ok(()), ..) => unreachable!("a part is missing only when its error was gathered"),
    }
}

/// The options from the attribute's arguments; a literal item, which names no option,
/// is one of the errors quorbet reports.
fn read_options(args: proc_macro2::TokenStream) -> Result<RetryOptions> {
    RetryOptions::from_list(&NestedNode::parse_meta_list(args)?)
}

/// The function's `Result` type, or every reason why the function cannot be rerun in
/// a blocking loop.
fn result_type(sig: &syn::Signature) -> Result<&syn::Type> {
    let mut errors = Error::accumulator();
    if let Some(token) = &sig.asyncness {
        errors.push(
            Error::custom(
                "`#[retry]` cannot wrap an `async fn`: its pauses would block the executor",
            )
            .with_span(token),
        );
    }
    if let Some(token) = &sig.constness {
        errors.push(Error::custom("`#[retry]` cannot wrap a `const fn`").with_span(token));
    }
    let output = match &sig.output {
        syn::ReturnType::Type(_, ty) => match &**ty {
            syn::Type::ImplTrait(_) => {
                errors.push(
                    Error::custom("`#[retry]` needs a named `Result` type, not `impl Trait`")
                        .with_span(ty),
                );
                None
            }
            ty => Some(ty),
        },
        syn::ReturnType::Default => {
            errors.push(
                Error::custom("`#[retry]` needs a function that returns a `Result`").with_span(sig),
            );
            None
        }
    };
    errors.finish()?;
    Ok(output.expect("no errors were gathered, so the function has a return type"))
}
