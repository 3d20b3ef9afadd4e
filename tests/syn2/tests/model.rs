//! The `#[derive(Model)]` options on syn 2 nodes: every derive reads its part, and
//! every problem comes back at once, at its tokens.

use quorbet_syn2_tests::{derive_model, describe};

#[path = "../../common/leaves.rs"]
mod leaves;
use leaves::assert_leaves;

fn read(source: &str) -> quorbet::Result<Vec<String>> {
    describe(&syn::parse_str(&format!("\n{source}")).expect("test input parses"))
}

#[test]
fn reads_the_item_its_type_parameters_and_its_fields() {
    let lines = read(
        r#"#[model(show = "debug-map", limits(max = 8, tag = "a", tag = "b"))]
        pub struct Cache<K: Clone + Send, #[model(skip)] S, V = Vec<K>> {
            /// The entries.
            #[model(rename = "map")]
            #[column(name = "entries", index)]
            pub(crate) entries: Vec<(K, V)>,
            #[model(skip)]
            state: S,
            len: usize,
        }"#,
    )
    .expect("valid options");
    assert_eq!(
        lines,
        [
            r#"Cache DebugMap Limits { max: Some(8), tags: ["a", "b"] }"#,
            "param K bounds 2 default None",
            r#"param V bounds 0 default Some("Vec < K >")"#,
            r#"field map: Vec < (K , V) > pub (crate) docs 1 column Column { name: Some("entries"), index: true }"#,
            "field len: usize  docs 0 column Column { name: None, index: false }",
        ]
    );
}

#[test]
fn reads_the_variants_of_an_enum() {
    let lines = read(
        "#[model(show = plain)]
        enum Level { #[model(show = debug_map)] Low = 1, High { by: u8 }, Raw(u8, u8) }",
    );
    // `debug_map` is not the kebab-case name; the item's `plain` is.
    let error = lines.expect_err("a misspelt variant option");
    assert_eq!(
        error.to_string(),
        "Unknown literal value `debug_map`. Did you mean `debug-map`? at Low/show"
    );

    let lines = read(
        "#[model(show = plain)]
        enum Level { #[model(show = \"debug-map\")] Low = 1, High { by: u8 }, Raw(u8, u8) }",
    )
    .expect("valid options");
    assert_eq!(
        lines,
        [
            "Level Plain Limits { max: None, tags: [] }",
            r#"variant Low Some(DebugMap) Some("1") fields 0"#,
            "variant High None None fields 1",
            "variant Raw None None fields 2",
        ]
    );
}

#[test]
fn every_problem_is_reported_at_its_tokens() {
    let source = r#"#[model(shw = "plain", limits(max = -1))]
struct Bad<#[model(skp)] T = u8> {
    #[model(rename = 5)]
    #[column(index = "yes")]
    a: T,
}"#;
    assert_leaves(
        source,
        read(source).expect_err("bad options"),
        &[
            ("Unknown field: `shw`. Did you mean `show`?", Some(("shw", 0))),
            ("Value `-1` is out of range for `u32` at limits/max", Some(("-1", 0))),
            ("Unknown field: `skp`. Did you mean `skip`?", Some(("skp", 0))),
            ("Unexpected literal type `int` at a/rename", Some(("5", 0))),
        ],
    );

    // A field's own attributes are read once the item's options are.
    let source = "struct Fine { #[column(index = \"yes\")] a: u8 }";
    assert_leaves(
        source,
        read(source).expect_err("a bad column"),
        &[("Unknown literal value `yes` at index", Some(("\"yes\"", 0)))],
    );

    // The shape check comes with the attribute errors, one compile error each.
    let output = derive_model(quote::quote!(#[model(nope)] struct Tuple(u8);)).to_string();
    assert_eq!(output.matches("compile_error").count(), 2, "{output}");
    assert!(output.contains("Unsupported shape"), "{output}");
}

#[test]
fn the_derive_emits_its_impl_with_the_item_s_generics() {
    let output = derive_model(quote::quote! {
        struct Pair<T: Copy = u8> where T: Default { a: T }
    });
    let expected = quote::quote! {
        impl<T: Copy> Pair<T> where T: Default {
            pub fn describe() -> &'static [&'static str] {
                &[
                    "Pair Plain Limits { max: None, tags: [] }",
                    "param T bounds 1 default Some(\"u8\")",
                    "field a: T  docs 0 column Column { name: None, index: false }"
                ]
            }
        }
    };
    assert_eq!(output.to_string(), expected.to_string());
}
