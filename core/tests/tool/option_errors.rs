// Option errors on several lines; the columns count characters, not bytes.
struct Retry {
    #[quorbet(nope)]
    attempts: u32,
    /// Délai, en µs.
    #[quorbet(rename = "délai", rename = "wait")] délai: u64,
    #[quorbet(skip, sikp)]
    jitter: bool,
}
