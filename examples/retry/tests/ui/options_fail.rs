// Every mistake in the options is reported at once, each at its own tokens.
use retry_support::retry;

#[retry(
    attemps = 3,
    backoff(exponential(base = "10 ms", factor = 0, max = 5)),
    jitter = "fulll",
    when = "is_transient",
    log = "each_failure",
    5
)]
fn fetch() -> Result<(), std::io::Error> {
    Ok(())
}

#[retry(attempts = 2, attempts = 3, backoff(fixed(delay = "1s"), exponential()))]
fn twice() -> Result<(), ()> {
    Ok(())
}

#[retry(backoff(exponential(base = "1s", max = "10ms")), backoff(linear))]
fn capped() -> Result<(), ()> {
    Ok(())
}

fn is_transient(_: &std::io::Error) -> bool {
    true
}

fn main() {
    let _ = (fetch(), twice(), capped());
}
