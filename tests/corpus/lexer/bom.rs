// A file that starts with a byte order mark.
fn main() {}
