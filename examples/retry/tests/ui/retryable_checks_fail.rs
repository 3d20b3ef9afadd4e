// Options that a variant could never use, and delay fields the derive cannot take.
use std::time::Duration;

use retry_support::Retryable;

#[derive(Retryable)]
#[retryable(after = "1s", max_attempts = 3)]
enum Unused {
    #[retryable(after = "2s", max_attempts = 5)]
    NotFound,
    #[retryable(transient = false)]
    Denied {
        #[retryable(retry_after)]
        wait: Duration,
    },
    #[retryable(transient)]
    Twice(
        #[retryable(retry_after)] Duration,
        #[retryable(retry_after)] Option<Duration>,
    ),
}

#[derive(Retryable)]
enum WrongType {
    #[retryable(transient)]
    Busy {
        #[retryable(retry_after)]
        seconds: u64,
    },
}

fn main() {}
