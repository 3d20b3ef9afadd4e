//! The body `#[retry]` gives a function: the original body as a closure, run in a loop
//! until it succeeds, the attempts run out or the error is not worth another try.

use std::time::Duration;

use proc_macro2::TokenStream;
use quote::{quote, quote_spanned, ToTokens};
use syn::spanned::Spanned;

use crate::options::{Backoff, Exponential, Jitter, Log, RetryOptions};

/// The function with its body replaced by the retry loop; `output` is its return type.
pub fn wrap(mut function: syn::ItemFn, options: &RetryOptions, output: &syn::Type) -> TokenStream {
    let name = function.sig.ident.to_string();
    let retryable = options.retryable.is_present();
    let body = &function.block;
    // A return type that is no `Result` fails to match these patterns: the compiler
    // then points at the return type.
    let err = quote_spanned!(output.span()=> ::core::result::Result::Err);
    let attempts = attempt_limit(options.attempts, retryable);
    let give_up = give_up_test(retryable, &options.predicates);
    let pause = pause(&options.backoff, &options.jitter, retryable);
    let (decide_pause, sleep, retrying) = match &pause {
        Some(pause) => (
            quote!(let __retry_pause: ::core::time::Duration = #pause;),
            quote!(::std::thread::sleep(__retry_pause);),
            quote!(::std::format_args!("retrying in {:?}", __retry_pause)),
        ),
        None => (quote!(), quote!(), quote!("retrying")),
    };
    let log_line = |wanted: bool, what_next| log_line(wanted, &name, retryable, what_next);
    let log_give_up = log_line(options.log != Log::Silent, quote!("giving up"));
    let log_retry = log_line(options.log == Log::EachFailure, retrying);
    function.block = syn::parse_quote!({
        let __retry_body = &mut || -> #output #body;
        let mut __retry_attempt: ::core::primitive::u32 = 1;
        loop {
            let __retry_error = match __retry_body() {
                #err(__retry_error) => __retry_error,
                __retry_done => return __retry_done,
            };
            let __retry_attempts: ::core::primitive::u32 = #attempts;
            if #give_up {
                #log_give_up
                return #err(__retry_error);
            }
            #decide_pause
            #log_retry
            #sleep
            __retry_attempt += 1;
        }
    });
    function.into_token_stream()
}

/// The attempts allowed while `__retry_error` comes back: the option's, unless a
/// `Retryable` error says otherwise.
fn attempt_limit(attempts: u32, retryable: bool) -> TokenStream {
    if !retryable {
        return quote!(#attempts);
    }
    quote!(::core::option::Option::unwrap_or(
        ::retry_support::Retryable::max_attempts(&__retry_error),
        #attempts
    ))
}

/// True when the attempt that just failed was the last one, when a `Retryable` error
/// is not transient, or when no predicate wants the error retried. A predicate is
/// called at its own tokens, so a wrong path or signature is reported at the string
/// that names it.
fn give_up_test(retryable: bool, predicates: &[syn::Path]) -> TokenStream {
    let mut tests = vec![quote!(__retry_attempt >= __retry_attempts)];
    if retryable {
        tests.push(quote!(!::retry_support::Retryable::is_transient(
            &__retry_error
        )));
    }
    if !predicates.is_empty() {
        let calls = predicates
            .iter()
            .map(|path| quote_spanned!(path.span()=> (#path)(&__retry_error)));
        tests.push(quote!(!(#(#calls)||*)));
    }
    quote!(#(#tests)||*)
}

/// The pause before the next attempt: the one a `Retryable` error asks for, else the
/// backoff's; `None` for no pause at all.
fn pause(backoff: &Backoff, jitter: &Jitter, retryable: bool) -> Option<TokenStream> {
    let planned = planned_pause(backoff, jitter);
    if !retryable {
        return planned;
    }
    let planned = planned.unwrap_or_else(|| quote!(::core::time::Duration::ZERO));
    Some(quote!(
        match ::retry_support::Retryable::retry_after(&__retry_error) {
            ::core::option::Option::Some(__retry_asked) => __retry_asked,
            ::core::option::Option::None => #planned,
        }
    ))
}

/// The backoff's pause before the next attempt, with `__retry_attempt` failed ones
/// behind it; `None` for no pause at all.
fn planned_pause(backoff: &Backoff, jitter: &Jitter) -> Option<TokenStream> {
    let pause = match backoff {
        Backoff::Immediate => return None,
        Backoff::Fixed { delay } => duration(*delay),
        Backoff::Exponential(exponential) => growing(exponential),
    };
    Some(match jitter {
        Jitter::None => pause,
        Jitter::Full => jittered(
            pause,
            quote!(__retry_random % __retry_nanos.saturating_add(1)),
        ),
        Jitter::Equal => jittered(
            pause,
            quote!({
                let __retry_half = __retry_nanos / 2;
                __retry_nanos - __retry_half + __retry_random % (__retry_half + 1)
            }),
        ),
    })
}

/// A `Duration` literal of the same length.
pub(crate) fn duration(duration: Duration) -> TokenStream {
    let (secs, nanos) = (duration.as_secs(), duration.subsec_nanos());
    quote!(::core::time::Duration::new(#secs, #nanos))
}

/// `base * factor^(attempt - 1)`, saturating, then capped at `max`.
fn growing(exponential: &Exponential) -> TokenStream {
    let base = duration(exponential.base);
    let factor = exponential.factor;
    let grown = quote!(#base.saturating_mul(#factor.saturating_pow(__retry_attempt - 1)));
    match exponential.max {
        Some(max) => {
            let max = duration(max);
            quote!(::core::cmp::Ord::min(#grown, #max))
        }
        None => grown,
    }
}

/// `pause` shortened at random: `nanos` computes the new length from `__retry_nanos`,
/// the full pause, and `__retry_random`, a hash of nothing under std's randomly
/// seeded keys, which differ on every call.
fn jittered(pause: TokenStream, nanos: TokenStream) -> TokenStream {
    let u64 = quote!(::core::primitive::u64);
    quote!({
        let __retry_nanos: #u64 =
            ::core::convert::TryFrom::try_from((#pause).as_nanos()).unwrap_or(#u64::MAX);
        let __retry_keys = ::std::collections::hash_map::RandomState::new();
        let __retry_random =
            ::std::hash::Hasher::finish(&::std::hash::BuildHasher::build_hasher(&__retry_keys));
        ::core::time::Duration::from_nanos(#nanos)
    })
}

/// `fetch: attempt 2 of 5 failed: <error>; <what next>` on stderr, when `wanted`; a
/// `Retryable` error is followed by its description.
fn log_line(wanted: bool, name: &str, retryable: bool, what_next: TokenStream) -> TokenStream {
    if !wanted {
        return quote!();
    }
    let error = if retryable {
        quote!(::retry_support::Described(&__retry_error))
    } else {
        quote!(__retry_error)
    };
    quote!(::std::eprintln!(
        "{}: attempt {} of {} failed: {}; {}",
        #name, __retry_attempt, __retry_attempts, #error, #what_next
    );)
}
