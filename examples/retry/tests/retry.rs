//! What `#[retry]` does at run time: how many attempts run, which errors are retried,
//! how long it pauses, and that the bodies it accepts keep their meaning.
#![deny(warnings)]

use std::cell::Cell;
use std::str::FromStr;
use std::time::{Duration, Instant};

use retry_support::retry;

/// Fails with the attempt's number until `failures` attempts have failed.
fn flaky(attempts: &Cell<u32>, failures: u32) -> Result<u32, u32> {
    attempts.set(attempts.get() + 1);
    if attempts.get() <= failures {
        Err(attempts.get())
    } else {
        Ok(attempts.get())
    }
}

#[retry]
fn three_by_default(attempts: &Cell<u32>, failures: u32) -> Result<u32, u32> {
    flaky(attempts, failures)
}

#[retry(attempts = 1)]
fn once(attempts: &Cell<u32>, failures: u32) -> Result<u32, u32> {
    flaky(attempts, failures)
}

#[test]
fn runs_until_success_or_the_last_attempt() {
    // (failures before success, attempts run, result)
    let cases = [(0, 1, Ok(1)), (2, 3, Ok(3)), (3, 3, Err(3)), (9, 3, Err(3))];
    for (failures, expected_attempts, expected) in cases {
        let attempts = Cell::new(0);
        assert_eq!(
            three_by_default(&attempts, failures),
            expected,
            "{failures} failures"
        );
        assert_eq!(attempts.get(), expected_attempts, "{failures} failures");
    }
    let attempts = Cell::new(0);
    assert_eq!(once(&attempts, 1), Err(1));
    assert_eq!(attempts.get(), 1);
}

fn is_even(error: &u32) -> bool {
    error % 2 == 0
}

fn is_one(error: &u32) -> bool {
    *error == 1
}

#[retry(attempts = 10, when = "is_even", when = "is_one")]
fn selective(attempts: &Cell<u32>, failures: u32) -> Result<u32, u32> {
    flaky(attempts, failures)
}

#[test]
fn retries_only_errors_that_a_predicate_accepts() {
    // Errors 1 (is_one) and 2 (is_even) are retried; error 3 is returned at once.
    let attempts = Cell::new(0);
    assert_eq!(selective(&attempts, 5), Err(3));
    assert_eq!(attempts.get(), 3);
    let attempts = Cell::new(0);
    assert_eq!(selective(&attempts, 2), Ok(3));
}

#[retry(attempts = 4)]
fn early_exits(attempts: &Cell<u32>, input: &str) -> Result<u32, String> {
    attempts.set(attempts.get() + 1);
    if input.is_empty() {
        return Err("empty".to_owned());
    }
    let n: u32 = input
        .parse()
        .map_err(|_| format!("not a number: {input}"))?;
    Ok(n * 2)
}

#[test]
fn return_and_question_mark_end_one_attempt() {
    let attempts = Cell::new(0);
    assert_eq!(early_exits(&attempts, ""), Err("empty".to_owned()));
    assert_eq!(attempts.get(), 4);
    let attempts = Cell::new(0);
    assert_eq!(
        early_exits(&attempts, "x"),
        Err("not a number: x".to_owned())
    );
    assert_eq!(attempts.get(), 4);
    assert_eq!(early_exits(&Cell::new(0), "21"), Ok(42));
}

#[retry(attempts = 4, backoff(exponential(base = "2ms", factor = 3)))]
fn growing(attempts: &Cell<u32>) -> Result<(), u32> {
    flaky(attempts, u32::MAX).map(|_| ())
}

#[retry(
    attempts = 4,
    backoff(exponential(base = "1ms", factor = 100, max = "2ms"))
)]
fn capped(attempts: &Cell<u32>) -> Result<(), u32> {
    flaky(attempts, u32::MAX).map(|_| ())
}

#[retry(attempts = 3, backoff(fixed(delay = "10ms")), jitter = "equal")]
fn half_jittered(attempts: &Cell<u32>) -> Result<(), u32> {
    flaky(attempts, u32::MAX).map(|_| ())
}

/// How long a run of `function` takes; every attempt fails, and the last error is
/// the number of attempts made.
fn timed(function: fn(&Cell<u32>) -> Result<(), u32>) -> Duration {
    let attempts = Cell::new(0);
    let started = Instant::now();
    let result = function(&attempts);
    let time = started.elapsed();
    assert_eq!(result, Err(attempts.get()));
    time
}

#[test]
fn pauses_as_the_backoff_says() {
    // 2ms, 6ms, 18ms between the four attempts.
    assert!(timed(growing) >= Duration::from_millis(26));
    // 1ms, then 2ms twice instead of 100ms and 10s.
    let capped_time = timed(capped);
    assert!(capped_time >= Duration::from_millis(5), "{capped_time:?}");
    assert!(capped_time < Duration::from_secs(2), "{capped_time:?}");
    // Equal jitter keeps at least half of each 10ms pause.
    assert!(timed(half_jittered) >= Duration::from_millis(10));
}

/// A method that mutates `self`, and a generic function: the body keeps working as
/// a closure in both.
struct Counter {
    calls: u32,
}

impl Counter {
    #[retry(attempts = 5, backoff(fixed(delay = "1us")), jitter = "full")]
    fn bump_until(&mut self, target: u32) -> Result<u32, u32> {
        self.calls += 1;
        if self.calls < target {
            return Err(self.calls);
        }
        Ok(self.calls)
    }
}

#[retry(attempts = 2)]
fn parse<T: FromStr>(text: &str) -> Result<T, T::Err> {
    text.trim().parse()
}

#[test]
fn wraps_methods_and_generic_functions() {
    let mut counter = Counter { calls: 0 };
    assert_eq!(counter.bump_until(4), Ok(4));
    assert_eq!(counter.bump_until(99), Err(9));
    assert_eq!(parse::<u8>(" 7 "), Ok(7));
    assert!(parse::<u8>("300").is_err());
}
