//! The derived readers run on syn 2 derive inputs, as a macro's entry point calls them.

use quorbet::FromDeriveInput;
use quorbet_packaged_consumer_syn2::WrapperOpts;

fn read(source: &str) -> quorbet::Result<WrapperOpts> {
    WrapperOpts::from_derive_input(&syn::parse_str(source).expect("test input parses"))
}

#[test]
fn reads_type_parameters_with_their_defaults_and_fields() {
    let opts = read(
        r#"struct Boxed<#[wrapper(inner)] T = Vec<u8>, U, #[wrapper(inner)] V> {
            #[wrapper(rename = "value")] t: T, u: U, v: V
        }"#,
    )
    .expect("valid options");
    assert_eq!(opts.inner_params(), ["T = Vec < u8 >", "V"]);
    assert_eq!(opts.field_names(), ["value", "u", "v"]);
}

#[test]
fn reports_every_problem_at_once() {
    let error = match read(r#"struct S<#[wrapper(iner)] T> { #[wrapper(rename = 1)] t: T }"#) {
        Ok(_) => panic!("read despite its errors"),
        Err(error) => error,
    };
    let messages: Vec<String> = error.clone().into_iter().map(|e| e.to_string()).collect();
    assert_eq!(
        messages,
        ["Unknown field: `iner`. Did you mean `inner`?", "Unexpected literal type `int` at t/rename"]
    );
    assert_eq!(error.write_errors().to_string().matches("compile_error").count(), 2);
    assert!(read("enum E { A }").is_err());
}
