//! Compile-fail and compile-pass tests of the derives, with `.stderr` snapshots of
//! the compiler's messages and spans.

#[test]
fn ui() {
    let t = trybuild::TestCases::new();
    t.pass("tests/ui/entry/*_pass.rs");
    t.compile_fail("tests/ui/entry/*_fail.rs");
}
