//! The derived readers run on derive inputs, as a macro's entry point calls them.

use quorbet::FromDeriveInput;
use quorbet_packaged_consumer::{BuilderOpts, Setter};

fn read(source: &str) -> quorbet::Result<BuilderOpts> {
    BuilderOpts::from_derive_input(&syn::parse_str(source).expect("test input parses"))
}

#[test]
fn reads_the_options_of_the_item_and_its_fields() {
    let opts = read(
        r#"#[builder(name = "Make", setter = "by-ref")]
        struct Config { host: String, #[builder(skip)] cache: Vec<u8>, #[builder(rename = "port_number")] port: u16 }"#,
    )
    .expect("valid options");
    assert_eq!(opts.builder_name(), "Make");
    assert_eq!(opts.setter, Setter::ByRef);
    assert_eq!(opts.setters(), ["host: String", "port_number: u16"]);

    let defaults = read("struct Plain { a: u8 }").expect("no options");
    assert_eq!((defaults.builder_name().as_str(), defaults.setter), ("PlainBuilder", Setter::ByValue));
}

#[test]
fn reports_every_problem_at_once() {
    let cases: &[(&str, &[&str])] = &[
        // The item's errors and its fields' come together, in source order.
        (
            r#"#[builder(nmae = "x", setter = "by-copy")] struct S { #[builder(skp)] a: u8 }"#,
            &["Did you mean `name`?", "`by-copy`", "Did you mean `skip`?"],
        ),
        (
            r#"struct S { #[builder(skp)] a: u8, #[builder(rename = 3)] b: u8 }"#,
            &["Did you mean `skip`?", "literal"],
        ),
        ("enum E { A }", &["Unsupported shape"]),
    ];
    for (source, expected) in cases {
        let error = match read(source) {
            Ok(_) => panic!("{source}: read despite its errors"),
            Err(error) => error,
        };
        let messages: Vec<String> = error.clone().into_iter().map(|e| e.to_string()).collect();
        assert_eq!(messages.len(), expected.len(), "{source}: {messages:?}");
        for (message, part) in messages.iter().zip(expected.iter()) {
            assert!(message.contains(part), "{source}: {message:?} lacks {part:?}");
        }
        let tokens = error.write_errors().to_string();
        assert_eq!(tokens.matches("compile_error").count(), expected.len(), "{tokens}");
    }
}
