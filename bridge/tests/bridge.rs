//! The bridge seen from Rust: what the derives send and gets back through the C ABI.

use quorbet_bridge::bridge::{Decoder, Delimiter, Encoder, Record, VERSION};
use quorbet_bridge::{expand, Abandoned, Derive};
// Links the engine that quorbet_bridge calls.
use quorbet_core as _;

fn records(bytes: &[u8]) -> Vec<Record<'_>> {
    let mut dec = Decoder::new(bytes).expect("version byte");
    let mut out = Vec::new();
    while let Some(r) = dec.next_record().expect("well-formed output") {
        out.push(r);
    }
    out
}

/// The message and the span ids of the two ends of each `::core::compile_error!{..}`
/// the output starts with, up to the impl a derive emits after them.
fn compile_errors(records: &[Record<'_>]) -> Vec<(String, u32, u32)> {
    let errors = records
        .iter()
        .position(|r| matches!(r, Record::Ident { text: "impl", .. }))
        .unwrap_or(records.len());
    records[..errors]
        .chunks(10)
        .map(
            |c| match (c[0].clone(), c[5].clone(), c[7].clone(), c[8].clone()) {
                (
                    Record::Punct {
                        ch: ':',
                        span: first,
                        ..
                    },
                    Record::Ident {
                        text: "compile_error",
                        ..
                    },
                    Record::Open {
                        delimiter: Delimiter::Brace,
                        span: last,
                    },
                    Record::Literal { text, .. },
                ) => (text.to_owned(), first, last),
                other => panic!("not a compile error: {other:?}"),
            },
        )
        .collect()
}

#[test]
fn retired_derive_ignores_its_input() {
    let out = expand(Derive::FromMetaItem, &Encoder::new().finish()).unwrap();
    assert_eq!(
        compile_errors(&records(&out)),
        [(
            "\"quorbet::FromMetaItem has been replaced by quorbet::FromMeta\"".to_owned(),
            0,
            0
        )]
    );
}

#[test]
fn deep_nesting_is_a_compile_error_at_the_first_group_too_deep() {
    let mut enc = Encoder::new();
    enc.ident("struct", false);
    enc.ident("S", false);
    let mut ids = Vec::new();
    for _ in 0..100_000 {
        ids.push(enc.open(Delimiter::Parenthesis));
    }
    for _ in 0..100_000 {
        enc.close();
    }
    enc.punct(';', false);
    let out = expand(Derive::FromMeta, &enc.finish()).unwrap();
    let errors = compile_errors(&records(&out));
    assert_eq!(errors.len(), 1);
    assert_eq!(errors[0].1, ids[256]); // the 257th level
    assert_eq!(errors[0].2, ids[256]);
}

#[test]
fn input_leaves_come_back_as_copies() {
    // A union's error is at the call site; nothing of the input is echoed.
    let mut enc = Encoder::new();
    enc.ident("union", false);
    enc.ident("r#U", true);
    enc.open(Delimiter::Brace);
    enc.close();
    let out = expand(Derive::FromVariant, &enc.finish()).unwrap();
    assert_eq!(
        compile_errors(&records(&out)),
        [("\"Unions are not supported\"".to_owned(), 0, 0)]
    );
}

#[test]
fn malformed_input_is_abandoned_with_a_message() {
    let cases: &[(&[u8], &str)] = &[
        (&[], "quorbet internal error: bad bridge input: version"),
        (
            &[VERSION, 5],
            "quorbet internal error: bad bridge input: unmatched close",
        ),
        (
            &[VERSION, 1, 0, 200, 0, 0, 0],
            "quorbet internal error: bad bridge input: identifier",
        ),
        (
            &[VERSION, 4, 0],
            "quorbet internal error: bad bridge input: unclosed group",
        ),
        (
            &[VERSION - 1],
            "quorbet internal error: bad bridge input: version",
        ),
    ];
    for (bytes, message) in cases {
        assert_eq!(
            expand(Derive::FromMeta, bytes),
            Err(Abandoned((*message).to_owned()))
        );
    }
}

#[test]
fn unmatched_delimiters_are_syntax_errors_at_themselves() {
    // Editors hand derives half-typed code with its unmatched delimiters as punct: a
    // stray `)` in `struct S { a: u8 ) }`, and the `(` of `struct S { a: u8, b: (u8 }`,
    // which arrives flattened, its tokens after it.
    type Rest = fn(&mut Encoder) -> u32;
    let cases: [(Rest, &str); 2] = [
        (|enc| enc.punct(')', false), "unexpected closing delimiter `)`"),
        (
            |enc| {
                enc.punct(',', false);
                enc.ident("b", false);
                enc.punct(':', false);
                let open = enc.punct('(', false);
                enc.ident("u8", false);
                open
            },
            "unclosed delimiter `(`",
        ),
    ];
    for (rest, message) in cases {
        let mut enc = Encoder::new();
        enc.ident("struct", false);
        enc.ident("S", false);
        enc.open(Delimiter::Brace);
        enc.ident("a", false);
        enc.punct(':', false);
        enc.ident("u8", false);
        let stray = rest(&mut enc);
        enc.close();
        let bytes = enc.finish();
        for derive in [Derive::FromMeta, Derive::FromDeriveInput, Derive::FromVariant] {
            let out = expand(derive, &bytes).expect("a syntax error, not an abandoned expansion");
            assert_eq!(
                compile_errors(&records(&out)),
                [(format!("\"{message}\""), stray, stray)],
                "{derive:?}"
            );
        }
    }
}
