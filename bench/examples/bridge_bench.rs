//! The bridge's codec against the engine, as a proc macro runs them: unoptimised
//! (`cargo run --example bridge_bench`, cargo's default for proc macros and their
//! dependencies). For each set of `FromMeta` declarations: the time per derive to
//! write the input records, to run the engine, and to read every output record, and
//! the codec's share of the engine's time.
//!
//! usage: bridge_bench FILE_OR_DIR... (a directory: every file in it, one declaration each)
use std::hint::black_box;
use std::path::Path;
use std::str::FromStr;
use std::time::{Duration, Instant};

use proc_macro2::{Delimiter, Spacing, TokenStream, TokenTree};
use quorbet_bridge::bridge::{self, Encoder, Sink};
use quorbet_bridge::Derive;
// Links the engine that quorbet_bridge calls.
use quorbet_core as _;

/// Writes `stream` as input records, walking it as the derive's bridge walks the
/// compiler's tokens.
fn encode_into(enc: &mut Encoder, stream: TokenStream) {
    for tree in stream {
        match tree {
            TokenTree::Ident(ident) => {
                let text = ident.to_string();
                match text.strip_prefix("r#") {
                    Some(name) => enc.ident(name, true),
                    None => enc.ident(&text, false),
                };
            }
            TokenTree::Punct(p) => {
                enc.punct(p.as_char(), p.spacing() == Spacing::Joint);
            }
            TokenTree::Literal(lit) => {
                enc.literal(&lit.to_string());
            }
            TokenTree::Group(g) => {
                enc.open(match g.delimiter() {
                    Delimiter::Parenthesis => bridge::Delimiter::Parenthesis,
                    Delimiter::Brace => bridge::Delimiter::Brace,
                    Delimiter::Bracket => bridge::Delimiter::Bracket,
                    Delimiter::None => bridge::Delimiter::None,
                });
                encode_into(enc, g.stream());
                enc.close();
            }
        }
    }
}

/// Counts the records it is handed, each passed through `black_box`.
struct Count(usize);

impl<'a> Sink<'a> for Count {
    fn ident(&mut self, text: &'a str, raw: bool, span: u32) -> Result<(), String> {
        black_box((text, raw, span));
        self.0 += 1;
        Ok(())
    }
    fn punct(&mut self, ch: char, joint: bool, span: u32) -> Result<(), String> {
        black_box((ch, joint, span));
        self.0 += 1;
        Ok(())
    }
    fn literal(&mut self, text: &'a str, span: u32) -> Result<(), String> {
        black_box((text, span));
        self.0 += 1;
        Ok(())
    }
    fn open(&mut self, delimiter: bridge::Delimiter, span: u32) -> Result<(), String> {
        black_box((delimiter, span));
        self.0 += 1;
        Ok(())
    }
    fn close(&mut self) -> Result<(), String> {
        self.0 += 1;
        Ok(())
    }
    fn copy(&mut self, id: u32) -> Result<(), String> {
        black_box(id);
        self.0 += 1;
        Ok(())
    }
}

/// The number of output records, all of them read by the derive's decoder.
fn decode(bytes: &[u8]) -> Result<usize, String> {
    let mut count = Count(0);
    bridge::decode(bytes, &mut count)?;
    Ok(count.0)
}

/// The median time of `f` over passes that fill a budget of a second (at least five).
fn median(mut f: impl FnMut()) -> Duration {
    let start = Instant::now();
    let mut passes = Vec::new();
    while passes.len() < 5 || start.elapsed() < Duration::from_secs(1) {
        let t = Instant::now();
        f();
        passes.push(t.elapsed());
    }
    passes.sort();
    passes[passes.len() / 2]
}

fn report(name: &str, texts: &[String]) {
    let streams: Vec<TokenStream> =
        texts.iter().map(|t| TokenStream::from_str(t).expect("declaration lexes")).collect();
    let encode_all = || {
        streams
            .iter()
            .map(|s| {
                let mut enc = Encoder::new();
                encode_into(&mut enc, s.clone());
                enc.finish()
            })
            .collect::<Vec<_>>()
    };
    let inputs = encode_all();
    let outputs: Vec<Vec<u8>> = inputs
        .iter()
        .map(|i| quorbet_bridge::expand(Derive::FromMeta, i).expect("expansion"))
        .collect();
    let tokens: usize = outputs.iter().map(|o| decode(o).expect("engine output")).sum();
    let encode = median(|| {
        black_box(encode_all());
    });
    let engine = median(|| {
        for input in &inputs {
            black_box(quorbet_bridge::expand(Derive::FromMeta, black_box(input)).is_ok());
        }
    });
    let decoding = median(|| {
        for output in &outputs {
            black_box(decode(black_box(output)).is_ok());
        }
    });
    let n = texts.len() as f64;
    let us = |d: Duration| d.as_secs_f64() * 1e6 / n;
    println!("== {name}: {} derives, {} output tokens in all", texts.len(), tokens);
    println!(
        "per derive: encode {:.0} us (includes cloning the tokens), engine {:.0} us, decode {:.0} us",
        us(encode),
        us(engine),
        us(decoding)
    );
    println!(
        "share of the engine's time: encode {:.1}%, decode {:.1}%",
        100.0 * encode.as_secs_f64() / engine.as_secs_f64(),
        100.0 * decoding.as_secs_f64() / engine.as_secs_f64()
    );
}

fn main() {
    let args: Vec<String> = std::env::args().skip(1).collect();
    assert!(!args.is_empty(), "usage: bridge_bench FILE_OR_DIR...");
    for arg in args {
        let path = Path::new(&arg);
        let texts: Vec<String> = if path.is_dir() {
            let mut files: Vec<_> = std::fs::read_dir(path)
                .expect("directory")
                .map(|e| e.expect("directory entry").path())
                .collect();
            files.sort();
            files.iter().map(|f| std::fs::read_to_string(f).expect("file")).collect()
        } else {
            vec![std::fs::read_to_string(path).expect("file")]
        };
        report(&arg, &texts);
    }
}
