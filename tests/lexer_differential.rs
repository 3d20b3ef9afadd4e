//! The engine's lexer against proc_macro2's parser: the corpus files, truncations of
//! them, and generated texts must give the same tokens, or be rejected by both at
//! the same line and column.

use std::fmt::Write as _;
use std::path::Path;

use proc_macro2::{Delimiter, Spacing, TokenStream, TokenTree};
// Links the engine that quorbet_bridge calls.
use quorbet_core as _;

/// Renders proc_macro2's tokens in the engine's dump format, without recursion.
fn dump(stream: TokenStream) -> String {
    let mut out = String::new();
    let mut stack = vec![stream.into_iter()];
    while let Some(tokens) = stack.last_mut() {
        let Some(token) = tokens.next() else {
            stack.pop();
            if !stack.is_empty() {
                out.push_str("close\n");
            }
            continue;
        };
        match token {
            TokenTree::Ident(ident) => writeln!(out, "ident {ident}"),
            TokenTree::Punct(punct) => {
                let spacing = if punct.spacing() == Spacing::Joint { "joint" } else { "alone" };
                writeln!(out, "punct {} {spacing}", punct.as_char())
            }
            TokenTree::Literal(literal) => writeln!(out, "literal {literal}"),
            TokenTree::Group(group) => {
                let name = match group.delimiter() {
                    Delimiter::Parenthesis => "paren",
                    Delimiter::Brace => "brace",
                    Delimiter::Bracket => "bracket",
                    Delimiter::None => "none",
                };
                stack.push(group.stream().into_iter());
                writeln!(out, "open {name}")
            }
        }
        .expect("writing to a String");
    }
    out
}

/// What one lexer made of a text: the dump, or the 1-based line and column of the error.
#[derive(Debug, PartialEq)]
enum Outcome {
    Tokens(String),
    Rejected { line: usize, column: usize },
}

fn reference(text: &str) -> Outcome {
    match text.parse::<TokenStream>() {
        Ok(stream) => Outcome::Tokens(dump(stream)),
        Err(err) => {
            let at = err.span().start();
            Outcome::Rejected { line: at.line, column: at.column + 1 }
        }
    }
}

fn engine(text: &str) -> (Outcome, String) {
    match quorbet_bridge::lex_dump(text) {
        Ok(dump) => (Outcome::Tokens(dump), String::new()),
        Err(err) => {
            let message = err.0;
            let mut parts = message.splitn(3, ':');
            let mut number = || parts.next().and_then(|p| p.trim().parse::<usize>().ok());
            let (line, column) = (number(), number());
            let (Some(line), Some(column)) = (line, column) else {
                panic!("engine error without a position: {message:?}");
            };
            (Outcome::Rejected { line, column }, message)
        }
    }
}

/// Compares both lexers on `text`; returns a description of the difference, if any.
fn compare(text: &str) -> Option<String> {
    let expected = reference(text);
    let (actual, message) = engine(text);
    if expected == actual {
        return None;
    }
    Some(format!("text {text:?}\n  proc_macro2: {expected:?}\n  engine:      {actual:?} {message}"))
}

fn assert_all_agree<'a>(what: &str, texts: impl IntoIterator<Item = &'a str>) {
    let mut failures = Vec::new();
    let mut count = 0;
    for text in texts {
        count += 1;
        failures.extend(compare(text));
    }
    assert!(
        failures.is_empty(),
        "{} of {count} {what} differ; first ones:\n{}",
        failures.len(),
        failures.iter().take(12).cloned().collect::<Vec<_>>().join("\n")
    );
}

fn corpus() -> Vec<(String, String)> {
    let dir = Path::new(env!("CARGO_MANIFEST_DIR")).join("tests/corpus/lexer");
    let mut files: Vec<_> = std::fs::read_dir(&dir)
        .unwrap_or_else(|e| panic!("cannot read {}: {e}", dir.display()))
        .map(|entry| entry.expect("directory entry").path())
        .filter(|path| path.extension().is_some_and(|x| x == "rs"))
        .collect();
    files.sort();
    files
        .into_iter()
        .map(|path| {
            let text = std::fs::read_to_string(&path)
                .unwrap_or_else(|e| panic!("cannot read {}: {e}", path.display()));
            (path.file_name().unwrap().to_string_lossy().into_owned(), text)
        })
        .collect()
}

/// xorshift64*: deterministic, so a failure always reproduces.
struct Rng(u64);

impl Rng {
    fn next(&mut self) -> u64 {
        self.0 ^= self.0 >> 12;
        self.0 ^= self.0 << 25;
        self.0 ^= self.0 >> 27;
        self.0.wrapping_mul(0x2545_F491_4F6C_DD1D)
    }

    fn below(&mut self, n: usize) -> usize {
        (self.next() % n as u64) as usize
    }
}

/// Pieces that meet at the edges of the lexical grammar when glued together.
const PIECES: &[&str] = &[
    " ",
    " ",
    "\n",
    "\t",
    "\r\n",
    "\r",
    "\u{a0}",
    "\u{200e}",
    "\u{2028}",
    "\u{feff}",
    "\u{0}",
    "\u{1}",
    "\u{7f}",
    "a",
    "x",
    "_",
    "r",
    "b",
    "c",
    "e",
    "E",
    "o",
    "f",
    "u8",
    "i128",
    "f64",
    "é",
    "\u{301}",
    "中",
    "🦀",
    "\u{200b}",
    "self",
    "crate",
    "Self",
    "super",
    "r#",
    "r#\"",
    "\"#",
    "#",
    "##",
    "\"",
    "\"",
    "'",
    "'",
    "\\",
    "\\n",
    "\\'",
    "\\\"",
    "\\x7f",
    "\\x80",
    "\\x00",
    "\\u{1F600}",
    "\\u{0}",
    "\\u{D800}",
    "\\u{",
    "}",
    "\\0",
    "\\\n",
    "\\\r\n",
    "0",
    "1",
    "7",
    "9",
    "0x",
    "0o",
    "0b",
    "1_000",
    "_0",
    ".",
    "..",
    "e5",
    "e+",
    "+",
    "-",
    "1.0",
    "1e10",
    "1.",
    "//",
    "///",
    "//!",
    "////",
    "/*",
    "*/",
    "/**",
    "/*!",
    "/**/",
    "*",
    "/",
    "(",
    ")",
    "[",
    "]",
    "{",
    "}",
    "(/*ERROR*/)",
    "'a",
    "'static",
    "'_",
    "'r#",
    "b'",
    "br",
    "br#",
    "c\"",
    "cr",
    "cr#",
    "::",
    "=>",
    "&&",
    "<<=",
    "$",
    "@",
    "?",
    "~",
    "!",
    ",",
    ";",
    ":",
    "=",
    "<",
    ">",
    "|",
    "`",
];

fn random_text(rng: &mut Rng, spaced: bool) -> String {
    let mut text = String::new();
    for _ in 0..1 + rng.below(10) {
        if spaced && !text.is_empty() {
            text.push(' ');
        }
        text.push_str(PIECES[rng.below(PIECES.len())]);
    }
    text
}

const NUMBER_PIECES: &[&str] = &[
    "0", "1", "7", "9", "_", ".", ".", "e", "E", "+", "-", "x", "o", "b", "a", "f", "F", "u8",
    "f32", "é", "..",
];
const STRING_PREFIXES: &[&str] =
    &["", "", "b", "c", "r", "br", "cr", "r#", "br#", "cr##", "'", "b'"];
const STRING_PIECES: &[&str] = &[
    "a",
    "é",
    "🦀",
    " ",
    "'",
    "\"#",
    "#",
    "\\n",
    "\\r",
    "\\t",
    "\\0",
    "\\\\",
    "\\'",
    "\\\"",
    "\\x41",
    "\\x7f",
    "\\x80",
    "\\xff",
    "\\x00",
    "\\u{41}",
    "\\u{0}",
    "\\u{10FFFF}",
    "\\u{1_F600}",
    "\\\n  ",
    "\\\r\n\t",
    "\r\n",
    "\n",
    "\u{0}",
    "\\q",
];

/// A literal-shaped text: a number of edge pieces, or a quoted form with escapes.
fn random_literal(rng: &mut Rng) -> String {
    let mut text = String::new();
    if rng.below(2) == 0 {
        text.push_str(["0", "1", "9", "0x", "0o", "0b", "1_"][rng.below(7)]);
        for _ in 0..rng.below(6) {
            text.push_str(NUMBER_PIECES[rng.below(NUMBER_PIECES.len())]);
        }
        return text;
    }
    let prefix = STRING_PREFIXES[rng.below(STRING_PREFIXES.len())];
    let hashes = "#".repeat(prefix.bytes().filter(|&b| b == b'#').count());
    let quote = if prefix.ends_with('\'') { "" } else { "\"" };
    text.push_str(prefix);
    text.push_str(quote);
    for _ in 0..rng.below(4) {
        text.push_str(STRING_PIECES[rng.below(STRING_PIECES.len())]);
    }
    text.push_str(if quote.is_empty() { "'" } else { "\"" });
    text.push_str(&hashes);
    if rng.below(4) == 0 {
        text.push_str(["x", "_", "é", "u8", "#"][rng.below(5)]);
    }
    text
}

#[test]
fn corpus_files_lex_alike() {
    let files = corpus();
    assert!(files.len() >= 10, "the lexer corpus is missing");
    for (name, text) in &files {
        let expected = reference(text);
        assert!(matches!(expected, Outcome::Tokens(_)), "proc_macro2 rejects {name}: {expected:?}");
        if let Some(diff) = compare(text) {
            panic!("{name}: {diff}");
        }
    }
}

#[test]
fn truncated_corpus_files_lex_alike() {
    let mut rng = Rng(0x5EED_0001);
    let mut texts = Vec::new();
    for (_, text) in corpus() {
        let boundaries: Vec<usize> = text.char_indices().map(|(i, _)| i).collect();
        for _ in 0..60 {
            let cut = boundaries[rng.below(boundaries.len())];
            texts.push(text[..cut].to_owned());
            let start = boundaries[rng.below(boundaries.len())];
            texts.push(text[start..].to_owned());
        }
    }
    assert_all_agree("truncated corpus texts", texts.iter().map(String::as_str));
}

#[test]
fn generated_texts_lex_alike() {
    let mut rng = Rng(0x5EED_0002);
    let texts: Vec<String> = (0..6000).map(|i| random_text(&mut rng, i % 3 == 0)).collect();
    assert_all_agree("generated texts", texts.iter().map(String::as_str));
}

#[test]
fn generated_literals_lex_alike() {
    let mut rng = Rng(0x5EED_0003);
    let texts: Vec<String> = (0..6000).map(|_| random_literal(&mut rng)).collect();
    assert_all_agree("generated literals", texts.iter().map(String::as_str));
}

#[test]
fn edge_texts_lex_alike() {
    let deep = "(".repeat(5000) + &")".repeat(5000);
    let many_hashes = format!("r{0}\"x\"{0}", "#".repeat(255));
    let too_many_hashes = format!("r{0}\"x\"{0}", "#".repeat(256));
    let texts = [
        "",
        " ",
        "\u{feff}",
        "\u{feff}x",
        "x\u{feff}",
        "/**/",
        "/***/",
        "/*",
        "/**",
        "/*!",
        "///",
        "//!",
        "///\r",
        "/// a\rb",
        "/** a\r */",
        "/** a\r\n */",
        "//! a\r\n",
        "1e",
        "1e+",
        "0x",
        "0b2",
        "0o8",
        "0b",
        "1.",
        "1..",
        "1.e1",
        "'",
        "''",
        "'''",
        "'a",
        "'ab'",
        "'a#",
        "'r#a#",
        "'r#self",
        "r#_",
        "r#crate",
        "r#",
        "r#1",
        "r##",
        "br#x",
        "(",
        ")",
        "(]",
        "[)",
        "{",
        "}",
        "(/*ERROR*/",
        "b'\u{e9}'",
        "b\"\u{e9}\"",
        "c\"\u{0}\"",
        "\"\\u{110000}\"",
        "\"\\u{1234567}\"",
        "\"\\u{_1}\"",
        "'\\x80'",
        "b'\\x80'",
        &deep,
        &many_hashes,
        &too_many_hashes,
    ];
    assert_all_agree("edge texts", texts);
}
