//! The options of `#[retry(...)]` as plain types: quorbet's `FromMeta` derive reads
//! them from the attribute's arguments and reports every mistake at its tokens.

use std::time::Duration;

use quorbet::util::Flag;
use quorbet::{Error, FromMeta, Result};

use crate::delay::read_delay;

/// Everything `#[retry(...)]` accepts. Every option may be left out:
/// `#[retry]` runs the body up to three times, at once, whatever the error.
#[derive(FromMeta)]
pub struct RetryOptions {
    /// Runs of the body at most, the first one included.
    #[quorbet(default = "default_attempts", and_then = "at_least_one")]
    pub attempts: u32,
    /// The pause before each retry.
    #[quorbet(default)]
    pub backoff: Backoff,
    /// A random share taken off each pause, so that many callers do not retry in step.
    #[quorbet(default)]
    pub jitter: Jitter,
    /// Predicates `fn(&E) -> bool` on the error: it is retried when one of them
    /// holds. Without any, every error is retried.
    #[quorbet(multiple, rename = "when")]
    pub predicates: Vec<syn::Path>,
    /// What to report on stderr.
    #[quorbet(default)]
    pub log: Log,
    /// The error type implements `retry_support::Retryable`, whose answers decide:
    /// only transient errors are retried, an error's `retry_after()` replaces the
    /// backoff's pause, its `max_attempts()` replaces `attempts`, and log lines add
    /// its `description()`.
    #[quorbet(default)]
    pub retryable: Flag,
}

fn default_attempts() -> u32 {
    3
}

/// A count or factor of zero would mean "never run" or "no pause after the first".
fn at_least_one(value: u32) -> Result<u32> {
    if value == 0 {
        return Err(Error::custom("Expected a number of at least 1"));
    }
    Ok(value)
}

/// How long to wait before each retry: `backoff = "none"`, `backoff(fixed(delay = "50ms"))`
/// or `backoff(exponential(base = "10ms", factor = 2, max = "1s"))`.
#[derive(Default, FromMeta)]
pub enum Backoff {
    /// Retry at once.
    #[default]
    #[quorbet(rename = "none")]
    Immediate,
    /// The same pause every time.
    Fixed {
        #[quorbet(with = "read_delay")]
        delay: Duration,
    },
    /// A pause that grows by a factor after every failure.
    Exponential(Exponential),
}

/// `base`, then `base * factor`, `base * factor²`, ..., never above `max`. Each
/// option left out keeps its value of `Exponential::default()`.
#[derive(FromMeta)]
#[quorbet(default, and_then = "Self::checked")]
pub struct Exponential {
    #[quorbet(with = "read_delay")]
    pub base: Duration,
    #[quorbet(and_then = "at_least_one")]
    pub factor: u32,
    #[quorbet(with = "read_delay", map = "Some")]
    pub max: Option<Duration>,
}

impl Default for Exponential {
    fn default() -> Self {
        Exponential {
            base: Duration::from_millis(100),
            factor: 2,
            max: None,
        }
    }
}

impl Exponential {
    /// A cap below the first pause would make every pause the cap: surely a slip.
    fn checked(self) -> Result<Self> {
        match self.max {
            Some(max) if max < self.base => Err(Error::custom(format_args!(
                "`max` ({max:?}) is below `base` ({:?})",
                self.base
            ))),
            _ => Ok(self),
        }
    }
}

/// `jitter = "none"`, `"full"` (a pause anywhere from zero to the backoff's) or
/// `"equal"` (from half the backoff's pause to all of it).
#[derive(Default, FromMeta)]
pub enum Jitter {
    #[default]
    None,
    Full,
    Equal,
}

/// `log = "silent"`, `"give-up"` (one line when the function returns its last
/// error) or `"each-failure"` (one line per failed attempt).
#[derive(Default, PartialEq, Eq, FromMeta)]
#[quorbet(rename_all = "kebab-case")]
pub enum Log {
    #[default]
    Silent,
    GiveUp,
    EachFailure,
}
