//! The retry policy of an error type, [`Retryable`], and the two macros that use it,
//! re-exported so that a program depends on this crate alone.
//!
//! ```
//! use std::time::Duration;
//! use retry_support::Retryable;
//!
//! #[derive(Retryable)]
//! #[retryable(after = "20ms")]
//! enum UploadError {
//!     /// The remote end did not answer in time.
//!     #[retryable(transient, max_attempts = 5)]
//!     Timeout,
//!     /// Too many requests.
//!     #[retryable(transient)]
//!     Throttled { #[retryable(retry_after)] wait: Duration },
//!     Rejected(String),
//! }
//!
//! let throttled = UploadError::Throttled { wait: Duration::from_secs(1) };
//! assert_eq!(throttled.retry_after(), Some(Duration::from_secs(1)));
//! assert_eq!(UploadError::Timeout.retry_after(), Some(Duration::from_millis(20)));
//! assert_eq!(UploadError::Timeout.max_attempts(), Some(5));
//! assert_eq!(UploadError::Timeout.description(), Some("The remote end did not answer in time."));
//! assert!(!UploadError::Rejected("too big".into()).is_transient());
//! ```
#![deny(warnings)]

use std::fmt;
use std::time::Duration;

pub use retry_macro::{retry, Defaults, Retryable};

/// How an error wants to be retried. `#[derive(Retryable)]` implements it for an enum
/// from its `#[retryable(...)]` options; `#[retry(retryable)]` follows it.
pub trait Retryable {
    /// Whether the error may go away by itself, so that another attempt is worth it.
    fn is_transient(&self) -> bool;

    /// The pause the error asks for before the next attempt; `None` leaves it to the
    /// backoff.
    fn retry_after(&self) -> Option<Duration> {
        None
    }

    /// Attempts to make at most while this error is returned, the first one included;
    /// `None` leaves it to the function's `attempts`.
    fn max_attempts(&self) -> Option<u32> {
        None
    }

    /// A sentence on what the error means, for log lines: the derive takes the first
    /// paragraph of the variant's doc comment.
    fn description(&self) -> Option<&'static str> {
        None
    }
}

/// A field that gives the pause an error asks for: a `Duration`, or an
/// `Option<Duration>` when the error may carry none.
pub trait AsDelay {
    /// The pause, if the value holds one.
    fn as_delay(&self) -> Option<Duration>;
}

impl AsDelay for Duration {
    fn as_delay(&self) -> Option<Duration> {
        Some(*self)
    }
}

impl AsDelay for Option<Duration> {
    fn as_delay(&self) -> Option<Duration> {
        *self
    }
}

/// An error as a log line shows it: its own text, then its description in
/// parentheses, without the description's final full stop.
#[doc(hidden)]
pub struct Described<'a, E: ?Sized>(pub &'a E);

impl<E: fmt::Display + Retryable + ?Sized> fmt::Display for Described<'_, E> {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(f, "{}", self.0)?;
        match self.0.description() {
            Some(text) => write!(f, " ({})", text.strip_suffix('.').unwrap_or(text)),
            None => Ok(()),
        }
    }
}

#[cfg(test)]
mod tests {
    use super::*;

    struct Failure(Option<&'static str>);

    impl fmt::Display for Failure {
        fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
            write!(f, "failed")
        }
    }

    impl Retryable for Failure {
        fn is_transient(&self) -> bool {
            true
        }

        fn description(&self) -> Option<&'static str> {
            self.0
        }
    }

    #[test]
    fn a_log_line_shows_the_description_without_its_full_stop() {
        let cases = [
            (None, "failed"),
            (Some("Timed out."), "failed (Timed out)"),
            (Some("Wait... then retry.."), "failed (Wait... then retry.)"),
            (Some("No stop"), "failed (No stop)"),
        ];
        for (description, expected) in cases {
            assert_eq!(Described(&Failure(description)).to_string(), expected);
        }
        // The trait's provided answers leave every choice to `#[retry]`.
        let failure = Failure(None);
        assert_eq!(
            (failure.retry_after(), failure.max_attempts()),
            (None, None)
        );
    }
}
