use retry_support::Defaults;

#[derive(Defaults)]
enum Unmarked {
    A,
    B,
}

#[derive(Defaults)]
enum TwiceMarked {
    #[default]
    A,
    #[default]
    B,
}

#[derive(Defaults)]
struct Mistakes {
    #[default]
    word: u8,
    #[default = 1]
    #[default = 2]
    twice: u8,
    #[default(1, 2)]
    two_values: u8,
}

fn main() {}
