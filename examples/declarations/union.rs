#[quorbet(rename_all = "snake_case")]
union Raw {
    int: u32,
    float: f32,
}
