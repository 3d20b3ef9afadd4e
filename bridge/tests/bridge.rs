//! The bridge seen from Rust: what the derives send and gets back through the C ABI.

use quorbet_bridge::bridge::{decode, Delimiter, Encoder, Sink, VERSION};
use quorbet_bridge::{expand, Abandoned, Derive};
// Links the engine that quorbet_bridge calls.
use quorbet_core as _;

/// One output record, as the decoder hands it over (a run of puncts as its puncts).
#[derive(Clone, Debug, PartialEq, Eq)]
enum Record<'a> {
    Ident { text: &'a str, raw: bool, span: u32 },
    Punct { ch: char, joint: bool, span: u32 },
    Literal { text: &'a str, span: u32 },
    Open { delimiter: Delimiter, span: u32 },
    Close,
    Copy { id: u32 },
}

/// Gathers the records, and fails at the `fail_at`-th (from 0), if any.
#[derive(Default)]
struct Records<'a> {
    records: Vec<Record<'a>>,
    fail_at: Option<usize>,
}

impl<'a> Records<'a> {
    fn push(&mut self, record: Record<'a>) -> Result<(), String> {
        if self.fail_at == Some(self.records.len()) {
            return Err(format!("sink refused record {}", self.records.len()));
        }
        self.records.push(record);
        Ok(())
    }
}

impl<'a> Sink<'a> for Records<'a> {
    fn ident(&mut self, text: &'a str, raw: bool, span: u32) -> Result<(), String> {
        self.push(Record::Ident { text, raw, span })
    }
    fn punct(&mut self, ch: char, joint: bool, span: u32) -> Result<(), String> {
        self.push(Record::Punct { ch, joint, span })
    }
    fn literal(&mut self, text: &'a str, span: u32) -> Result<(), String> {
        self.push(Record::Literal { text, span })
    }
    fn open(&mut self, delimiter: Delimiter, span: u32) -> Result<(), String> {
        self.push(Record::Open { delimiter, span })
    }
    fn close(&mut self) -> Result<(), String> {
        self.push(Record::Close)
    }
    fn copy(&mut self, id: u32) -> Result<(), String> {
        self.push(Record::Copy { id })
    }
}

fn records(bytes: &[u8]) -> Vec<Record<'_>> {
    let mut sink = Records::default();
    decode(bytes, &mut sink).expect("well-formed output");
    sink.records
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
            &[VERSION, 1, 200, b'a'],
            "quorbet internal error: bad bridge input: identifier",
        ),
        (
            &[VERSION, 4, 0],
            "quorbet internal error: bad bridge input: unclosed group",
        ),
        // An output span has no place in input.
        (
            &[VERSION, 0x82, b';', 0, 0, 0, 0],
            "quorbet internal error: bad bridge input: record tag 130",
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
fn long_texts_and_raw_names_reach_the_engine_whole() {
    // A name longer than a one-byte length, raw and plain, copied back from the input.
    let long = "n".repeat(300);
    let mut enc = Encoder::new();
    enc.ident("struct", false);
    let name = enc.ident(&long, true);
    enc.open(Delimiter::Brace);
    let field = enc.ident(&long, false);
    enc.punct(':', false);
    enc.ident("u8", false);
    enc.close();
    let out = expand(Derive::FromMeta, &enc.finish()).unwrap();
    let copies: Vec<u32> = records(&out)
        .iter()
        .filter_map(|r| match r {
            Record::Copy { id } => Some(*id),
            _ => None,
        })
        .collect();
    assert!(copies.contains(&name) && copies.contains(&field), "{copies:?}");
    // The field's key is a literal longer than a one-byte length.
    assert!(records(&out)
        .iter()
        .any(|r| *r == Record::Literal { text: &format!("\"{long}\""), span: 0 }));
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

/// The engine's output records as bytes, one of each kind and flag, with lengths and
/// spans wider than a byte so that every byte of a `u32` is read.
fn every_record_kind() -> (Vec<u8>, Vec<Record<'static>>) {
    let long = "x".repeat(256);
    let mut bytes = vec![VERSION];
    bytes.extend_from_slice(&[0xc1, 4]); // IDENT | SPAN_FOLLOWS | RAW
    bytes.extend_from_slice(b"type");
    bytes.extend_from_slice(&0x0102_0304u32.to_le_bytes());
    bytes.extend_from_slice(&[0x01, 1, b'x']); // IDENT at the call site
    bytes.extend_from_slice(&[0xc2, b':']); // PUNCT | SPAN_FOLLOWS | JOINT
    bytes.extend_from_slice(&0x8000_0005u32.to_le_bytes());
    bytes.extend_from_slice(&[0x02, b';']); // PUNCT at the call site
    bytes.extend_from_slice(&[0x03, 5]); // LITERAL at the call site
    bytes.extend_from_slice("\"é\"x".as_bytes());
    bytes.extend_from_slice(&[0xa3, 0, 1, 0, 0]); // LITERAL | SPAN_FOLLOWS | LONG_TEXT
    bytes.extend_from_slice(long.as_bytes());
    bytes.extend_from_slice(&0x0000_0007u32.to_le_bytes());
    bytes.extend_from_slice(&[0x84, 1]); // OPEN | SPAN_FOLLOWS
    bytes.extend_from_slice(&0x0001_0000u32.to_le_bytes());
    bytes.extend_from_slice(&[0x04, 3]); // OPEN at the call site
    bytes.push(6);
    bytes.extend_from_slice(&0x00ff_ff01u32.to_le_bytes());
    bytes.extend_from_slice(&[0x07, 3, b'=' | 0x80, b'>', b'&']); // PUNCTS at the call site
    bytes.extend_from_slice(&[0x87, 2, b':' | 0x80, b':']); // PUNCTS | SPAN_FOLLOWS
    bytes.extend_from_slice(&0x8000_0102u32.to_le_bytes());
    bytes.push(5);
    bytes.push(5);
    let long: &'static str = Box::leak(long.into_boxed_str());
    let expected = vec![
        Record::Ident { text: "type", raw: true, span: 0x0102_0304 },
        Record::Ident { text: "x", raw: false, span: 0 },
        Record::Punct { ch: ':', joint: true, span: 0x8000_0005 },
        Record::Punct { ch: ';', joint: false, span: 0 },
        Record::Literal { text: "\"é\"x", span: 0 },
        Record::Literal { text: long, span: 7 },
        Record::Open { delimiter: Delimiter::Brace, span: 0x0001_0000 },
        Record::Open { delimiter: Delimiter::None, span: 0 },
        Record::Copy { id: 0x00ff_ff01 },
        Record::Punct { ch: '=', joint: true, span: 0 },
        Record::Punct { ch: '>', joint: false, span: 0 },
        Record::Punct { ch: '&', joint: false, span: 0 },
        Record::Punct { ch: ':', joint: true, span: 0x8000_0102 },
        Record::Punct { ch: ':', joint: false, span: 0x8000_0102 },
        Record::Close,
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
    decode(bytes, &mut Records::default()).err()
}

#[test]
fn malformed_output_is_an_error_not_a_panic() {
    // Every cut through a record is a truncated buffer; a cut between records is not.
    let (bytes, _) = every_record_kind();
    let ends = [1, 11, 14, 20, 22, 29, 294, 300, 302, 307, 312, 320, 321];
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
        (&[VERSION + 1], "bridge version 4, expected 3"),
        (&[VERSION - 1, 5], "bridge version 2, expected 3"),
        (&[VERSION, 9], "bad record tag 9"),
        // Flags on a record kind that has no use for them.
        (&[VERSION, 0x85], "bad record tag 133"),
        (&[VERSION, 0x46, 1, 0, 0, 0], "bad record tag 70"),
        (&[VERSION, 0x24, 0], "bad record tag 36"),
        (&[VERSION, 0x43, 1, b'1'], "bad record tag 67"),
        (&[VERSION, 2, b'a'], "bad punct byte 0x61"),
        (&[VERSION, 7, 2, b':', b'a' | 0x80], "bad punct byte 0x61"),
        (&[VERSION, 0x47, 1, b';'], "bad record tag 71"),
        (&[VERSION, 4, 7], "bad delimiter 7"),
        (&[VERSION, 3, 1, 0xff], "bridge text is not UTF-8"),
        (&[VERSION, 0x23, 0xff, 0xff, 0xff, 0xff, b'a'], "truncated bridge buffer"),
        (&[VERSION, 0x83, 1, b'a', 0, 0], "truncated bridge buffer"),
    ];
    for (bytes, message) in cases {
        assert_eq!(first_error(bytes).as_deref(), Some(*message), "{bytes:?}");
    }
}

#[test]
fn a_sink_error_stops_the_decoding() {
    let (bytes, expected) = every_record_kind();
    for fail_at in [0, 3, 10, expected.len() - 1] {
        let mut sink = Records { records: Vec::new(), fail_at: Some(fail_at) };
        assert_eq!(decode(&bytes, &mut sink), Err(format!("sink refused record {fail_at}")));
        assert_eq!(sink.records, expected[..fail_at]);
    }
}
