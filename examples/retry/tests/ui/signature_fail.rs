// Functions that a blocking retry loop cannot wrap, and a predicate of the wrong type.
use retry_support::retry;

#[retry]
async fn later() -> Result<(), ()> {
    Ok(())
}

#[retry(attempts = 2)]
fn nothing_returned() {}

#[retry]
fn opaque() -> impl Clone {
    0
}

#[retry]
struct NotAFunction;

#[retry(when = "wrong_argument")]
fn checked() -> Result<(), String> {
    Ok(())
}

fn wrong_argument(_: &u32) -> bool {
    true
}

fn main() {
    let _ = (later(), opaque(), checked(), NotAFunction);
    nothing_returned();
}
