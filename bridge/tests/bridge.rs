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

/// The engine's output records as bytes, one of each kind, with lengths and spans
/// wider than a byte so that every byte of a `u32` is read.
fn every_record_kind() -> (Vec<u8>, Vec<Record<'static>>) {
    let mut bytes = vec![VERSION];
    bytes.extend_from_slice(&[1, 1, 4, 0, 0, 0]);
    bytes.extend_from_slice(b"type");
    bytes.extend_from_slice(&0x0102_0304u32.to_le_bytes());
    bytes.extend_from_slice(&[2, b':', 1]);
    bytes.extend_from_slice(&0x8000_0005u32.to_le_bytes());
    bytes.extend_from_slice(&[3, 5, 0, 0, 0]);
    bytes.extend_from_slice("\"é\"x".as_bytes());
    bytes.extend_from_slice(&0u32.to_le_bytes());
    bytes.extend_from_slice(&[4, 1]);
    bytes.extend_from_slice(&0x0001_0000u32.to_le_bytes());
    bytes.push(6);
    bytes.extend_from_slice(&0x00ff_ff01u32.to_le_bytes());
    bytes.push(5);
    let expected = vec![
        Record::Ident { text: "type", raw: true, span: 0x0102_0304 },
        Record::Punct { ch: ':', joint: true, span: 0x8000_0005 },
        Record::Literal { text: "\"é\"x", span: 0 },
        Record::Open { delimiter: Delimiter::Brace, span: 0x0001_0000 },
        Record::Copy { id: 0x00ff_ff01 },
        Record::Close,
    ];
    (bytes, expected)
}

#[test]
fn output_records_decode_field_by_field() {
    let (bytes, expected) = every_record_kind();
    assert_eq!(records(&bytes), expected);
}

/// Reads records until the end or the first error.
fn first_error(bytes: &[u8]) -> Option<String> {
    let mut dec = match Decoder::new(bytes) {
        Ok(dec) => dec,
        Err(e) => return Some(e),
    };
    loop {
        match dec.next_record() {
            Ok(Some(_)) => {}
            Ok(None) => return None,
            Err(e) => return Some(e),
        }
    }
}

#[test]
fn malformed_output_is_an_error_not_a_panic() {
    // Every cut through a record is a truncated buffer; a cut between records is not.
    let (bytes, _) = every_record_kind();
    let ends = [1, 15, 22, 36, 42, 47];
    for cut in 1..bytes.len() {
        let error = first_error(&bytes[..cut]);
        if ends.contains(&cut) {
            assert_eq!(error, None, "cut at {cut}");
        } else {
            assert_eq!(error.as_deref(), Some("truncated bridge buffer"), "cut at {cut}");
        }
    }
    let cases: &[(&[u8], &str)] = &[
        (&[], "empty bridge buffer"),
        (&[VERSION + 1], "bridge version 3, expected 2"),
        (&[VERSION, 9], "bad record tag 9"),
        (&[VERSION, 2, b'a', 0, 0, 0, 0, 0], "bad punct byte 0x61"),
        (&[VERSION, 4, 7, 0, 0, 0, 0], "bad delimiter 7"),
        (&[VERSION, 3, 1, 0, 0, 0, 0xff, 0, 0, 0, 0], "bridge text is not UTF-8"),
        (&[VERSION, 3, 0xff, 0xff, 0xff, 0xff, b'a', 0, 0, 0, 0], "truncated bridge buffer"),
    ];
    for (bytes, message) in cases {
        assert_eq!(first_error(bytes).as_deref(), Some(*message), "{bytes:?}");
    }
}
