// Mistakes in `#[retryable(...)]`, each reported at its tokens, and the inputs that
// are no enum, which `supports(enum_any)` turns away.
use retry_support::Retryable;

#[derive(Retryable)]
#[retryable(max_attemps = 3, after = "250 ms")]
enum Defaults {
    Timeout,
}

#[derive(Retryable)]
enum Variants {
    #[retryable(transiet)]
    Misspelt,
    #[retryable(transient, after = "soon", max_attempts = 0)]
    BadValues,
    #[retryable(transient, after = 250)]
    NotAString,
    #[retryable(transient)]
    MisspeltField(#[retryable(retry_afer)] std::time::Duration),
    #[retryable = "transient"]
    NotAList,
}

#[derive(Retryable)]
struct NotAnEnum {
    code: u16,
}

#[derive(Retryable)]
union NorThis {
    code: u16,
}

fn main() {}
