/// The options of a `#[builder(...)]` attribute.
#[quorbet(rename_all = "snake_case")]
pub struct BuilderOptions<'a, T: Clone = String> {
    #[quorbet(default)]
    pub name: Option<T>,
    pub prefix: &'a str,
}
