/// Not a declaration a derive accepts.
fn options() -> u8 { 0 }
