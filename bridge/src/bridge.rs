//! The bridge byte format, version 2 (documented in `include/quorbet/bridge.h`).
//!
//! The derives' codec, hidden with the rest of the crate: the format is the engine's and
//! the bridge's business alone and changes whenever they do.

/// The version byte every buffer starts with.
pub const VERSION: u8 = 2;

/// The bit of an output span that places the call site at the input record the rest
/// of the span names: fixed code resolved where the derive is called, reported there.
pub const SPAN_PLACED: u32 = 0x8000_0000;

const IDENT: u8 = 1;
const PUNCT: u8 = 2;
const LITERAL: u8 = 3;
const OPEN: u8 = 4;
const CLOSE: u8 = 5;
const COPY: u8 = 6;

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

    fn text(&mut self, text: &str) {
        let len = u32::try_from(text.len()).expect("token text longer than 4 GiB");
        self.bytes.extend_from_slice(&len.to_le_bytes());
        self.bytes.extend_from_slice(text.as_bytes());
    }

    fn id(&mut self) -> u32 {
        let id = self.next_id;
        self.next_id += 1;
        id
    }

    /// An identifier; `text` is its name without `r#`.
    pub fn ident(&mut self, text: &str, raw: bool) -> u32 {
        self.bytes.push(IDENT);
        self.bytes.push(raw as u8);
        self.text(text);
        self.id()
    }

    /// A punctuation char, joint when the next token follows it without space.
    pub fn punct(&mut self, ch: char, joint: bool) -> u32 {
        debug_assert!(ch.is_ascii());
        self.bytes.push(PUNCT);
        self.bytes.push(ch as u8);
        self.bytes.push(joint as u8);
        self.id()
    }

    /// A literal, as `Literal::to_string` writes it.
    pub fn literal(&mut self, text: &str) -> u32 {
        self.bytes.push(LITERAL);
        self.text(text);
        self.id()
    }

    /// The start of a group; its tokens follow, then [`close`](Self::close).
    pub fn open(&mut self, delimiter: Delimiter) -> u32 {
        self.bytes.push(OPEN);
        self.bytes.push(delimiter as u8);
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

/// One output record. `span` is 0 for the call site, the id of an input record, or
/// such an id with [`SPAN_PLACED`]: the call site placed at that record's position.
#[derive(Clone, Debug, PartialEq, Eq)]
pub enum Record<'a> {
    /// A new identifier; `text` is without `r#`, which `raw` stands for.
    Ident { text: &'a str, raw: bool, span: u32 },
    /// A new punctuation char.
    Punct { ch: char, joint: bool, span: u32 },
    /// A new literal, in source form.
    Literal { text: &'a str, span: u32 },
    /// The start of a group.
    Open { delimiter: Delimiter, span: u32 },
    /// The end of the innermost open group.
    Close,
    /// Input leaf `id`, reproduced exactly.
    Copy { id: u32 },
}

/// Reads output records. A malformed buffer is an engine bug; it is reported as an
/// error, never as a panic inside the decoder.
///
/// Proc macros and their dependencies are built without optimisation by default, so
/// the reading is written for that build: one bounds check per record instead of one
/// per field, bytes read by plain indexing and macros instead of helper functions, so
/// that a well-formed record costs the few operations it needs.
pub struct Decoder<'a> {
    bytes: &'a [u8],
    pos: usize,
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

/// The text of `len` bytes at `at` of `b` and the position after it, which a span
/// follows; returns the error from the enclosing function when the text or its span
/// lies past the buffer or the text is not UTF-8. `at` is in bounds. A macro, as
/// `u32_at!` is.
macro_rules! text_at {
    ($b:expr, $at:expr, $len:expr) => {{
        let (at, len) = ($at, $len);
        // Neither side can overflow: `at` is in bounds.
        if $b.len() - at < 4 || $b.len() - at - 4 < len {
            return Err(TRUNCATED.to_owned());
        }
        match std::str::from_utf8(&$b[at..at + len]) {
            Ok(text) => (text, at + len),
            Err(_) => return Err("bridge text is not UTF-8".to_owned()),
        }
    }};
}

impl<'a> Decoder<'a> {
    /// A decoder over `bytes`, which must start with [`VERSION`].
    pub fn new(bytes: &'a [u8]) -> Result<Self, String> {
        match bytes.first() {
            Some(&VERSION) => Ok(Decoder { bytes, pos: 1 }),
            Some(v) => Err(format!("bridge version {v}, expected {VERSION}")),
            None => Err("empty bridge buffer".to_owned()),
        }
    }

    /// The next record, or `None` at the end of the buffer.
    pub fn next_record(&mut self) -> Result<Option<Record<'a>>, String> {
        let b = self.bytes;
        let p = self.pos;
        let left = b.len() - p;
        if left == 0 {
            return Ok(None);
        }
        let record = match b[p] {
            IDENT if left >= 6 => {
                let raw = b[p + 1] != 0;
                let (text, at) = text_at!(b, p + 6, u32_at!(b, p + 2) as usize);
                self.pos = at + 4;
                Record::Ident { text, raw, span: u32_at!(b, at) }
            }
            PUNCT if left >= 7 => {
                let ch = b[p + 1];
                // `u8::is_ascii_punctuation`, written out: a call costs more unoptimised.
                if !matches!(ch, b'!'..=b'/' | b':'..=b'@' | b'['..=b'`' | b'{'..=b'~') {
                    return Err(format!("bad punct byte {ch:#x}"));
                }
                self.pos = p + 7;
                Record::Punct { ch: ch as char, joint: b[p + 2] != 0, span: u32_at!(b, p + 3) }
            }
            LITERAL if left >= 5 => {
                let (text, at) = text_at!(b, p + 5, u32_at!(b, p + 1) as usize);
                self.pos = at + 4;
                Record::Literal { text, span: u32_at!(b, at) }
            }
            OPEN if left >= 6 => {
                let Some(delimiter) = Delimiter::from_u8(b[p + 1]) else {
                    return Err(format!("bad delimiter {}", b[p + 1]));
                };
                self.pos = p + 6;
                Record::Open { delimiter, span: u32_at!(b, p + 2) }
            }
            CLOSE => {
                self.pos = p + 1;
                Record::Close
            }
            COPY if left >= 5 => {
                self.pos = p + 5;
                Record::Copy { id: u32_at!(b, p + 1) }
            }
            IDENT | PUNCT | LITERAL | OPEN | COPY => return Err(TRUNCATED.to_owned()),
            tag => return Err(format!("bad record tag {tag}")),
        };
        Ok(Some(record))
    }
}
