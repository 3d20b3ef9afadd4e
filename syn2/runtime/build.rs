// Tells the runtime's sources that they compile against syn 2, for the few node
// shapes that differ from syn 3's.
fn main() {
    println!("cargo:rustc-cfg=quorbet_syn2");
}
