struct Retry {
    attempts: u32,
}
}
