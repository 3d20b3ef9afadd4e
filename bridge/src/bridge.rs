//! The bridge byte format, version 3 (documented in `include/quorbet/bridge.h`).
//!
//! The derives' codec, hidden with the rest of the crate: the format is the engine's and
//! the bridge's business alone and changes whenever they do.

/// The version byte every buffer starts with.
pub const VERSION: u8 = 3;

/// The bit of an output span that places the call site at the input record the rest
/// of the span names: fixed code resolved where the derive is called, reported there.
pub const SPAN_PLACED: u32 = 0x8000_0000;

// A tag byte: the record kind in the low five bits, flags in the high three.
const SPAN_FOLLOWS: u8 = 0x80;
const RAW: u8 = 0x40;
const JOINT: u8 = 0x40;
const LONG_TEXT: u8 = 0x20;
const KIND: u8 = 0x1f;

const IDENT: u8 = 1;
const PUNCT: u8 = 2;
const LITERAL: u8 = 3;
const OPEN: u8 = 4;
const CLOSE: u8 = 5;
const COPY: u8 = 6;
const PUNCTS: u8 = 7;

/// In a `PUNCTS` record, the bit of a char byte that makes the punct joint.
const PUNCTS_JOINT: u8 = 0x80;

// The tags a record may have apart from its span flag, for the decoder's one match.
const PUNCT_JOINT: u8 = PUNCT | JOINT;
const IDENT_RAW: u8 = IDENT | RAW;
const IDENT_LONG: u8 = IDENT | LONG_TEXT;
const IDENT_RAW_LONG: u8 = IDENT | RAW | LONG_TEXT;
const LITERAL_LONG: u8 = LITERAL | LONG_TEXT;

/// The delimiter of a group, as an open record carries it.
#[derive(Clone, Copy, Debug, PartialEq, Eq)]
pub enum Delimiter {
    /// `( ... )`.
    Parenthesis = 0,
    /// `{ ... }`.
    Brace = 1,
    /// `[ ... ]`.
    Bracket = 2,
    /// An invisible group, as `macro_rules!` fragments arrive in.
    None = 3,
}

impl Delimiter {
    fn from_u8(b: u8) -> Option<Self> {
        Some(match b {
            0 => Delimiter::Parenthesis,
            1 => Delimiter::Brace,
            2 => Delimiter::Bracket,
            3 => Delimiter::None,
            _ => return None,
        })
    }
}

/// Writes input records. Every call but [`Encoder::close`] returns the record's id.
pub struct Encoder {
    bytes: Vec<u8>,
    next_id: u32,
}

impl Default for Encoder {
    fn default() -> Self {
        Self::new()
    }
}

impl Encoder {
    /// An empty buffer: the version byte and no records.
    pub fn new() -> Self {
        Encoder { bytes: vec![VERSION], next_id: 1 }
    }

    /// A tag and a text: a `u8` length when it fits, else `LONG_TEXT` and a `u32`.
    fn tagged_text(&mut self, tag: u8, text: &str) {
        match u8::try_from(text.len()) {
            Ok(len) => self.bytes.extend_from_slice(&[tag, len]),
            Err(_) => {
                let len = u32::try_from(text.len()).expect("token text longer than 4 GiB");
                self.bytes.push(tag | LONG_TEXT);
                self.bytes.extend_from_slice(&len.to_le_bytes());
            }
        }
        self.bytes.extend_from_slice(text.as_bytes());
    }

    fn id(&mut self) -> u32 {
        let id = self.next_id;
        self.next_id += 1;
        id
    }

    /// An identifier; `text` is its name without `r#`.
    pub fn ident(&mut self, text: &str, raw: bool) -> u32 {
        self.tagged_text(if raw { IDENT | RAW } else { IDENT }, text);
        self.id()
    }

    /// A punctuation char, joint when the next token follows it without space.
    pub fn punct(&mut self, ch: char, joint: bool) -> u32 {
        debug_assert!(ch.is_ascii());
        self.bytes.extend_from_slice(&[if joint { PUNCT | JOINT } else { PUNCT }, ch as u8]);
        self.id()
    }

    /// A literal, as `Literal::to_string` writes it.
    pub fn literal(&mut self, text: &str) -> u32 {
        self.tagged_text(LITERAL, text);
        self.id()
    }

    /// The start of a group; its tokens follow, then [`close`](Self::close).
    pub fn open(&mut self, delimiter: Delimiter) -> u32 {
        self.bytes.extend_from_slice(&[OPEN, delimiter as u8]);
        self.id()
    }

    /// The end of the innermost open group. It gets no id.
    pub fn close(&mut self) {
        self.bytes.push(CLOSE);
    }

    /// The buffer, for [`expand`](crate::expand).
    pub fn finish(self) -> Vec<u8> {
        self.bytes
    }
}

/// What [`decode`] hands each output record to, in order. `span` is 0 for the call
/// site, the id of an input record, or such an id with [`SPAN_PLACED`]: the call site
/// placed at that record's position. An error stops the decoding and is its result.
pub trait Sink<'a> {
    /// A new identifier; `text` is without `r#`, which `raw` stands for.
    fn ident(&mut self, text: &'a str, raw: bool, span: u32) -> Result<(), String>;
    /// A new punctuation char.
    fn punct(&mut self, ch: char, joint: bool, span: u32) -> Result<(), String>;
    /// A new literal, in source form.
    fn literal(&mut self, text: &'a str, span: u32) -> Result<(), String>;
    /// The start of a group.
    fn open(&mut self, delimiter: Delimiter, span: u32) -> Result<(), String>;
    /// The end of the innermost open group.
    fn close(&mut self) -> Result<(), String>;
    /// Input leaf `id`, reproduced exactly.
    fn copy(&mut self, id: u32) -> Result<(), String>;
}

const TRUNCATED: &str = "truncated bridge buffer";

/// The little-endian `u32` at `at` of `b`; the caller has checked that it is in
/// bounds. A macro, not a function: an unoptimised build inlines nothing.
macro_rules! u32_at {
    ($b:expr, $at:expr) => {{
        let at = $at;
        $b[at] as u32 | ($b[at + 1] as u32) << 8 | ($b[at + 2] as u32) << 16 | ($b[at + 3] as u32) << 24
    }};
}

/// Whether byte `ch` is a punct char: `u8::is_ascii_punctuation`, written out, as a
/// call costs more unoptimised.
macro_rules! is_punct {
    ($ch:expr) => {
        matches!($ch, b'!'..=b'/' | b':'..=b'@' | b'['..=b'`' | b'{'..=b'~')
    };
}

/// Returns the sink's error from the enclosing function; `?` would call `Try` methods,
/// which an unoptimised build does not inline.
macro_rules! pass {
    ($call:expr) => {
        if let Err(e) = $call {
            return Err(e);
        }
    };
}

/// Reads output records into `sink`. A malformed buffer is an engine bug; it is reported
/// as an error, never as a panic inside the decoder.
///
/// Proc macros and their dependencies are built without optimisation by default, so the
/// reading is written for that build: one loop with no value per record but the sink's
/// call, one bounds check per record before its fixed part is read by plain indexing,
/// and macros instead of helper functions, so that a well-formed record costs the few
/// operations it needs. Most records are at the call site and carry no span bytes.
// `pass!` rather than `?`, which costs a tenth more of the decoding unoptimised.
#[allow(clippy::question_mark)]
pub fn decode<'a>(bytes: &'a [u8], sink: &mut impl Sink<'a>) -> Result<(), String> {
    match bytes.first() {
        Some(&VERSION) => {}
        Some(v) => return Err(format!("bridge version {v}, expected {VERSION}")),
        None => return Err("empty bridge buffer".to_owned()),
    }
    let b = bytes;
    let end = b.len();
    let mut p = 1;
    while p < end {
        let tag = b[p];
        let left = end - p;
        // The bytes the span takes after the record's other fields.
        let span_len = if tag & SPAN_FOLLOWS != 0 { 4 } else { 0 };
        match tag & !SPAN_FOLLOWS {
            PUNCT | PUNCT_JOINT => {
                if left < 2 + span_len {
                    return Err(TRUNCATED.to_owned());
                }
                let ch = b[p + 1];
                if !is_punct!(ch) {
                    return Err(format!("bad punct byte {ch:#x}"));
                }
                let span = if span_len == 0 { 0 } else { u32_at!(b, p + 2) };
                p += 2 + span_len;
                pass!(sink.punct(ch as char, tag & JOINT != 0, span));
            }
            IDENT | IDENT_RAW | IDENT_LONG | IDENT_RAW_LONG | LITERAL | LITERAL_LONG => {
                // A text after the tag: its length in one byte, or four with LONG_TEXT.
                let (at, len) = if tag & LONG_TEXT == 0 {
                    if left < 2 {
                        return Err(TRUNCATED.to_owned());
                    }
                    (p + 2, b[p + 1] as usize)
                } else {
                    if left < 5 {
                        return Err(TRUNCATED.to_owned());
                    }
                    (p + 5, u32_at!(b, p + 1) as usize)
                };
                // Neither side can overflow: `at` is at most `end`.
                if end - at < span_len || end - at - span_len < len {
                    return Err(TRUNCATED.to_owned());
                }
                let Ok(text) = std::str::from_utf8(&b[at..at + len]) else {
                    return Err("bridge text is not UTF-8".to_owned());
                };
                let span = if span_len == 0 { 0 } else { u32_at!(b, at + len) };
                p = at + len + span_len;
                if tag & KIND == IDENT {
                    pass!(sink.ident(text, tag & RAW != 0, span));
                } else {
                    pass!(sink.literal(text, span));
                }
            }
            PUNCTS => {
                if left < 2 {
                    return Err(TRUNCATED.to_owned());
                }
                let n = b[p + 1] as usize;
                if left - 2 < n + span_len {
                    return Err(TRUNCATED.to_owned());
                }
                let span = if span_len == 0 { 0 } else { u32_at!(b, p + 2 + n) };
                let mut at = p + 2;
                p = at + n + span_len;
                while at < p - span_len {
                    let ch = b[at] & !PUNCTS_JOINT;
                    if !is_punct!(ch) {
                        return Err(format!("bad punct byte {ch:#x}"));
                    }
                    pass!(sink.punct(ch as char, b[at] & PUNCTS_JOINT != 0, span));
                    at += 1;
                }
            }
            OPEN => {
                if left < 2 + span_len {
                    return Err(TRUNCATED.to_owned());
                }
                let Some(delimiter) = Delimiter::from_u8(b[p + 1]) else {
                    return Err(format!("bad delimiter {}", b[p + 1]));
                };
                let span = if span_len == 0 { 0 } else { u32_at!(b, p + 2) };
                p += 2 + span_len;
                pass!(sink.open(delimiter, span));
            }
            CLOSE if span_len == 0 => {
                p += 1;
                pass!(sink.close());
            }
            COPY if span_len == 0 => {
                if left < 5 {
                    return Err(TRUNCATED.to_owned());
                }
                let id = u32_at!(b, p + 1);
                p += 5;
                pass!(sink.copy(id));
            }
            _ => return Err(format!("bad record tag {tag}")),
        }
    }
    Ok(())
}
