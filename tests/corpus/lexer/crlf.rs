// A file with CRLF line endings.
/// Outer doc
//! Inner doc
///
/** block
 doc */
/*! block

 inner */
fn f() {
    let s = "crlf
inside";
    let r = r#"raw
crlf"#;
    let b = b"byte
";
    let c = "cont \
   inued";
    // comment
    /* block
 */
}
