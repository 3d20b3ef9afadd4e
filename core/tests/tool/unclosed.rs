#[derive(FromMeta)]
struct Retry {
    attempts: u32,
    backoff: Vec<(u64, u64>,
