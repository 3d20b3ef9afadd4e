//! What `#[derive(Retryable)]` answers for each variant, and how `#[retry(retryable)]`
//! and `when = "Retryable::is_transient"` follow those answers at run time.
#![deny(warnings)]

use std::cell::RefCell;
use std::collections::VecDeque;
use std::fmt;
use std::time::{Duration, Instant};

use retry_support::{retry, AsDelay, Retryable};

/// Every variant transient, after 10ms, twice at most, unless it says otherwise.
#[derive(Debug, Clone, PartialEq, Retryable)]
#[retryable(transient, after = "10ms", max_attempts = 2)]
enum Mixed<E> {
    /// Takes the enum's defaults.
    Plain,
    /// Has a pause
    /// and attempts of its own.
    ///
    /// This second paragraph is not part of the description.
    #[retryable(after = "1s", max_attempts = 7)]
    Own(u8),
    #[retryable(transient = false)]
    Fatal { reason: String },
    #[doc = "Written as an attribute."]
    Throttled(&'static str, #[retryable(retry_after)] Option<Duration>),
    #[doc(hidden)]
    Wait {
        other: E,
        #[retryable(retry_after)]
        r#in: Duration,
    },
}

/// No defaults: only what a variant says.
#[derive(Debug, Clone, PartialEq, Retryable)]
enum Bare {
    #[retryable(transient)]
    Flaky,
    Broken,
}

/// A delay field of a type parameter, with the bound that reading it needs.
#[derive(Retryable)]
enum Delayed<D: AsDelay> {
    #[retryable(transient)]
    By(#[retryable(retry_after)] D),
}

#[derive(Retryable)]
enum Never {}

impl<E> fmt::Display for Mixed<E> {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(f, "mixed")
    }
}

/// The four answers, with the pause in whole milliseconds.
fn answers(value: &impl Retryable) -> (bool, Option<u128>, Option<u32>, Option<&str>) {
    let millis = value.retry_after().map(|pause| pause.as_millis());
    (
        value.is_transient(),
        millis,
        value.max_attempts(),
        value.description(),
    )
}

#[test]
fn each_variant_answers_with_its_options_else_the_enums() {
    let wait = |millis| Mixed::Wait {
        other: 0,
        r#in: Duration::from_millis(millis),
    };
    let throttled = |millis: Option<u64>| Mixed::Throttled("x", millis.map(Duration::from_millis));
    let own = "Has a pause and attempts of its own.";
    let attribute = "Written as an attribute.";
    let cases = [
        (
            Mixed::Plain,
            (true, Some(10), Some(2), Some("Takes the enum's defaults.")),
        ),
        (Mixed::Own(1), (true, Some(1000), Some(7), Some(own))),
        (
            Mixed::Fatal { reason: "x".into() },
            (false, None, None, None),
        ),
        (
            throttled(Some(3)),
            (true, Some(3), Some(2), Some(attribute)),
        ),
        // A delay field without a value falls back to `after`.
        (throttled(None), (true, Some(10), Some(2), Some(attribute))),
        (wait(40), (true, Some(40), Some(2), None)),
        (wait(0), (true, Some(0), Some(2), None)),
    ];
    for (value, expected) in cases {
        assert_eq!(answers(&value), expected, "{value:?}");
    }
    let bare = [(Bare::Flaky, true), (Bare::Broken, false)];
    for (value, transient) in bare {
        assert_eq!(answers(&value), (transient, None, None, None), "{value:?}");
    }
    let by = Delayed::By(Duration::from_millis(5));
    assert_eq!(by.retry_after(), Some(Duration::from_millis(5)));
    assert_eq!(Delayed::By(None::<Duration>).retry_after(), None);
    // An enum without variants gets an impl too.
    let _: fn(&Never) -> bool = Never::is_transient;
}

/// Fails with the scripted errors, in order, then succeeds with the number of calls.
struct Script<E> {
    errors: RefCell<VecDeque<E>>,
    calls: RefCell<u32>,
}

impl<E> Script<E> {
    fn new(errors: impl IntoIterator<Item = E>) -> Self {
        Script {
            errors: RefCell::new(errors.into_iter().collect()),
            calls: RefCell::new(0),
        }
    }

    fn call(&self) -> Result<u32, E> {
        *self.calls.borrow_mut() += 1;
        match self.errors.borrow_mut().pop_front() {
            Some(error) => Err(error),
            None => Ok(*self.calls.borrow()),
        }
    }

    fn calls(&self) -> u32 {
        *self.calls.borrow()
    }
}

/// Limits without pauses: transient, two attempts, unless a variant says otherwise.
#[derive(Debug, PartialEq, Retryable)]
#[retryable(transient, max_attempts = 2)]
enum Limits {
    Two,
    #[retryable(max_attempts = 4)]
    Four,
    #[retryable(transient = false)]
    Fatal,
}

#[retry(retryable, attempts = 5)]
fn follows(script: &Script<Limits>) -> Result<u32, Limits> {
    script.call()
}

#[test]
fn retryable_stops_where_the_error_says() {
    use Limits::*;
    // (errors in order, calls made, result)
    let cases = [
        (vec![Fatal, Two], 1, Err(Fatal)),
        // `Two` allows two attempts, though the function allows five.
        (vec![Two, Two, Two], 2, Err(Two)),
        (vec![Two], 2, Ok(2)),
        // The limit is the one of the error just returned.
        (vec![Four, Four, Four, Four, Four], 4, Err(Four)),
        (vec![Four, Four, Two], 3, Err(Two)),
        (vec![Two, Four, Four], 4, Ok(4)),
    ];
    for (errors, calls, expected) in cases {
        let label = format!("{errors:?}");
        let script = Script::new(errors);
        assert_eq!(follows(&script), expected, "{label}");
        assert_eq!(script.calls(), calls, "{label}");
    }
}

#[retry(retryable, attempts = 3, backoff(fixed(delay = "15ms")))]
fn paused(script: &Script<Bare>) -> Result<u32, Bare> {
    script.call()
}

#[retry(retryable, attempts = 3, backoff(fixed(delay = "1s")))]
fn asked(script: &Script<Mixed<u8>>) -> Result<u32, Mixed<u8>> {
    script.call()
}

fn timed<T>(run: impl FnOnce() -> T) -> (T, Duration) {
    let started = Instant::now();
    let result = run();
    (result, started.elapsed())
}

#[test]
fn retryable_pauses_as_the_error_asks_else_as_the_backoff_says() {
    // `Bare::Flaky` asks for nothing: the backoff's 15ms, twice.
    let script = Script::new([Bare::Flaky, Bare::Flaky]);
    let (result, time) = timed(|| paused(&script));
    assert_eq!(result, Ok(3));
    assert!(time >= Duration::from_millis(30), "{time:?}");
    // An error's own pause, or else its `after`, replaces the backoff's second.
    let cases = [
        (Mixed::Throttled("x", Some(Duration::from_millis(12))), 12),
        (Mixed::Throttled("x", None), 10),
        (Mixed::Plain, 10),
    ];
    for (error, millis) in cases {
        let label = format!("{error:?}");
        let script = Script::new([error]);
        let (result, time) = timed(|| asked(&script));
        assert_eq!(result, Ok(2), "{label}");
        assert!(time >= Duration::from_millis(millis), "{label}: {time:?}");
        assert!(time < Duration::from_millis(900), "{label}: {time:?}");
    }
}

fn is_plain(error: &Mixed<u8>) -> bool {
    *error == Mixed::Plain
}

#[retry(retryable, attempts = 5, when = "is_plain")]
fn picky(script: &Script<Mixed<u8>>) -> Result<u32, Mixed<u8>> {
    script.call()
}

#[retry(attempts = 4, when = "Retryable::is_transient")]
fn predicate_only(script: &Script<Mixed<u8>>) -> Result<u32, Mixed<u8>> {
    script.call()
}

#[test]
fn the_trait_as_a_predicate_and_beside_one() {
    let zero_wait = || Mixed::Wait {
        other: 0,
        r#in: Duration::ZERO,
    };
    // `retryable` with `when`: retried only when transient and a predicate holds.
    let script = Script::new([zero_wait()]);
    assert_eq!(picky(&script), Err(zero_wait()));
    assert_eq!(script.calls(), 1);
    let script = Script::new([Mixed::Plain]);
    assert_eq!(picky(&script), Ok(2));
    // `when` alone takes only `is_transient`: the function's four attempts, not
    // `Plain`'s two.
    let script = Script::new(vec![Mixed::Plain; 4]);
    assert_eq!(predicate_only(&script), Err(Mixed::Plain));
    assert_eq!(script.calls(), 4);
    let script = Script::new([Mixed::Fatal { reason: "x".into() }]);
    assert!(predicate_only(&script).is_err());
    assert_eq!(script.calls(), 1);
}
