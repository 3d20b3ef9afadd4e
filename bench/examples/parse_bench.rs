//! Benchmark of the engine's derive-input parser against syn's: both lex and parse the
//! same texts (the derive corpus and generated declarations) from source, in one run,
//! and the ratio of their times is printed.
//! Run: `cargo run --release -p quorbet-bench --example parse_bench`.

use std::hint::black_box;
use std::path::Path;
use std::time::{Duration, Instant};

// Links the engine that quorbet_bridge calls.
use quorbet_core as _;

#[allow(dead_code)]
#[path = "../../tests/syntax_differential/corpus.rs"]
mod corpus;
#[allow(dead_code)]
#[path = "../../tests/syntax_differential/generator.rs"]
mod generator;

/// The corpus texts that are plain Rust (no invisible-group marks), then generated ones.
fn texts() -> Vec<String> {
    let root = Path::new(env!("CARGO_MANIFEST_DIR")).parent().expect("workspace root");
    let mut texts: Vec<String> = corpus::load_from(&root.join("tests/corpus/derive"))
        .into_iter()
        .map(|d| d.text)
        .filter(|t| !t.contains("$$("))
        .collect();
    texts.extend((0..500).map(|seed| generator::Generator::declaration(seed, false)));
    texts
}

/// Runs `parse` over all texts in rounds for about `budget`, five times, and returns
/// the best time per pass over all texts.
fn measure(texts: &[String], budget: Duration, mut parse: impl FnMut(&str) -> bool) -> Duration {
    let mut best = Duration::MAX;
    for _ in 0..5 {
        let start = Instant::now();
        let mut passes = 0u32;
        while start.elapsed() < budget / 5 || passes == 0 {
            for text in texts {
                assert!(parse(black_box(text)), "failed to parse:\n{text}");
            }
            passes += 1;
        }
        best = best.min(start.elapsed() / passes);
    }
    best
}

fn main() {
    let texts = texts();
    let bytes: usize = texts.iter().map(String::len).sum();
    let budget = Duration::from_secs(2);
    let engine = measure(&texts, budget, |t| quorbet_bridge::parse_check(t).is_ok());
    let syn = measure(&texts, budget, |t| {
        syn::parse_str::<syn::DeriveInput>(t).is_ok()
    });
    let per = |d: Duration| d.as_secs_f64() * 1e6 / texts.len() as f64;
    println!(
        "{} declarations, {} bytes, lexed and parsed from text",
        texts.len(),
        bytes
    );
    println!(
        "engine: {:8.2} us per declaration ({:?} per pass)",
        per(engine),
        engine
    );
    println!(
        "syn:    {:8.2} us per declaration ({:?} per pass)",
        per(syn),
        syn
    );
    println!(
        "ratio engine/syn time: {:.2} (the engine is {:.2}x as fast as syn)",
        engine.as_secs_f64() / syn.as_secs_f64(),
        syn.as_secs_f64() / engine.as_secs_f64()
    );
}
