//! The compiler's messages for bad uses of `#[retry]`, with their spans.

#[test]
fn ui() {
    trybuild::TestCases::new().compile_fail("tests/ui/*_fail.rs");
}
