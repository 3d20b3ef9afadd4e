#!/usr/bin/env python3
"""Generates the crates of the expansion benchmark (scripts/bench-expansion.sh): many
FromMeta declarations derived (crate `a`), the same with the engine's expansions pasted
in (crate `b`), and a binary that times the engine on the same inputs (crate `engine`)."""
import argparse
import concurrent.futures
import os
import random
import re
import shutil
import subprocess
import sys
from pathlib import Path

WORDS = [
    "name", "path", "prefix", "suffix", "alias", "crate_path", "doc", "visibility",
    "skip_serializing", "rename", "default_value", "getter", "setter", "into", "strip",
    "public", "validate", "message", "format", "separator", "label", "description",
    "group", "order", "weight", "limit", "timeout", "retries", "enabled", "strict",
    "trace", "level", "mode", "target", "source", "key", "value", "tag", "tags",
    "bound", "where_clause", "attrs", "derive", "feature", "version", "since", "note",
    "deprecated", "hidden", "inline", "owned", "borrowed", "lifetime", "generic",
    "method", "function", "module", "export", "import", "alias_of", "error_type",
]
RAW_WORDS = ["r#type", "r#move", "r#static", "r#ref"]
NOUNS = [
    "Builder", "Getter", "Setter", "Field", "Variant", "Attr", "Serde", "Display",
    "Command", "Arg", "Route", "Handler", "Column", "Table", "Query", "Config",
    "Schema", "Event", "Message", "Signal", "Plugin", "Hook", "Task", "Job",
]
VARIANTS = [
    "Fast", "Slow", "Auto", "Manual", "Never", "Always", "Lazy", "Eager", "Owned",
    "Borrowed", "Inline", "Boxed", "Debug", "Release", "Strict", "Lenient", "Tuned",
    "Custom", "Public", "Private", "Shared", "Unique",
]
PLAIN_TYPES = ["bool", "String", "u32", "Option<String>"]
RENAME_RULES = ["kebab-case", "snake_case", "camelCase", "SCREAMING_SNAKE_CASE"]

ENGINE_MAIN = r'''//! Times the engine's FromMeta expansion of the benchmark's declarations: each is
//! lexed by proc-macro2 and encoded as bridge records, as the derive's bridge does, and
//! only `quorbet_bridge::expand` is timed. Prints `engine_seconds S` for one pass.
use std::hint::black_box;
use std::str::FromStr;
use std::time::{Duration, Instant};

use proc_macro2::{Delimiter, Spacing, TokenStream, TokenTree};
use quorbet_bridge::bridge::{self, Encoder};
use quorbet_bridge::Derive;
// Links the engine that quorbet_bridge calls.
use quorbet_core as _;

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

fn main() {
    let dir = std::env::args().nth(1).expect("usage: bench_engine ITEMS_DIR");
    let mut paths: Vec<_> = std::fs::read_dir(&dir)
        .expect("items directory")
        .map(|e| e.expect("directory entry").path())
        .collect();
    paths.sort();
    let inputs: Vec<Vec<u8>> = paths
        .iter()
        .map(|p| {
            let text = std::fs::read_to_string(p).expect("item file");
            let mut enc = Encoder::new();
            encode_into(&mut enc, TokenStream::from_str(&text).expect("item lexes"));
            enc.finish()
        })
        .collect();
    let mut out_bytes = 0usize;
    for (input, path) in inputs.iter().zip(&paths) {
        let out = quorbet_bridge::expand(Derive::FromMeta, input)
            .unwrap_or_else(|e| panic!("{}: expansion abandoned: {e}", path.display()));
        assert!(out.len() > 1, "{}: the engine generated no code", path.display());
        out_bytes += out.len();
    }
    // Passes over all inputs until the budget is spent (at least five); the median pass.
    let budget = Duration::from_secs(2);
    let start = Instant::now();
    let mut passes = Vec::new();
    while passes.len() < 5 || start.elapsed() < budget {
        let t = Instant::now();
        for input in &inputs {
            black_box(quorbet_bridge::expand(Derive::FromMeta, black_box(input)).is_ok());
        }
        passes.push(t.elapsed());
    }
    passes.sort();
    let median = passes[passes.len() / 2];
    println!("items {}", inputs.len());
    println!("passes {}", passes.len());
    println!("output_bytes {out_bytes}");
    println!("engine_seconds {:.6}", median.as_secs_f64());
}
'''


class Item:
    """One declaration: `text(with_options)` renders it with or without its
    `#[quorbet(...)]` attributes; `needs_default` asks for `#[derive(Default)]`."""

    def __init__(self, kind, lines, needs_default):
        self.kind = kind
        self.lines = lines  # (text, is_option_attribute)
        self.needs_default = needs_default

    def text(self, with_options, derive=""):
        """The declaration; `derive`, an attribute line, goes after its doc comment."""
        kept = [t + "\n" for t, opt in self.lines if with_options or not opt]
        return kept[0] + derive + "".join(kept[1:])


def field_lines(rng, names, indent, vis, generic=None):
    """Field lines of one struct (`vis` "pub ") or struct-like variant (`vis` "")."""
    lines = []
    for name in names:
        if generic and name == names[0]:
            ty = generic  # every type parameter is used
        elif generic and rng.random() < 0.4:
            ty = rng.choice([generic, f"Option<{generic}>"])
        else:
            ty = rng.choice(PLAIN_TYPES + ["Vec<String>"])
        opts = []
        if ty.startswith("Vec<"):
            opts.append("multiple")
        if rng.random() < 0.12:
            opts.append(f'rename = "{name.removeprefix("r#").replace("_", "-")}-opt"')
        # A skipped field takes its type's default, which a bare type parameter lacks.
        if ty != generic and rng.random() < 0.05:
            opts.append("skip")
        elif rng.random() < 0.2 and not ty.startswith("Vec<") and ty != generic:
            opts.append("default")
        if rng.random() < 0.25:
            lines.append((f"{indent}/// The `{name.removeprefix('r#')}` option.", False))
        if opts:
            lines.append((f"{indent}#[quorbet({', '.join(opts)})]", True))
        lines.append((f"{indent}{vis}{name}: {ty},", False))
    return lines


def snake(ident):
    return re.sub(r"(?<=[a-z0-9])(?=[A-Z])", "_", ident).lower()


def pick_names(rng, count):
    names = rng.sample(WORDS, count)
    if rng.random() < 0.08:
        names[rng.randrange(count)] = rng.choice(RAW_WORDS)
    return names


def make_struct(rng, index, generic):
    ident = f"{rng.choice(NOUNS)}Options{index}"
    lines = [(f"/// Options of the `{snake(ident)}` attribute.", False)]
    item_opts = []
    needs_default = False
    if not generic and rng.random() < 0.15:
        item_opts.append("default")
        needs_default = True
    if rng.random() < 0.2:
        item_opts.append(f'rename_all = "{rng.choice(RENAME_RULES)}"')
    if item_opts:
        lines.append((f"#[quorbet({', '.join(item_opts)})]", True))
    params = ""
    where = ""
    if generic:
        params = "<T>" if rng.random() < 0.6 else "<T, U>"
        if rng.random() < 0.3:
            where = " where T: Clone"
    lines.append((f"pub struct {ident}{params}{where} {{", False))
    names = pick_names(rng, rng.randint(3, 8))
    body = field_lines(rng, names, "    ", "pub ", "T" if generic else None)
    if params == "<T, U>":
        body.append(("    pub second: Option<U>,", False))
    lines += body
    lines.append(("}", False))
    return Item("generic" if generic else "struct", lines, needs_default)


def make_enum(rng, index):
    ident = f"{rng.choice(NOUNS)}Mode{index}"
    lines = [(f"/// The modes of `{snake(ident)}`.", False)]
    if rng.random() < 0.3:
        lines.append((f'#[quorbet(rename_all = "{rng.choice(RENAME_RULES)}")]', True))
    lines.append((f"pub enum {ident} {{", False))
    for i, variant in enumerate(rng.sample(VARIANTS, rng.randint(3, 6))):
        opts = []
        if rng.random() < 0.15:
            opts.append(f'rename = "{variant.lower()}-mode"')
        elif i > 0 and rng.random() < 0.08:
            opts.append("skip")
        if opts:
            lines.append((f"    #[quorbet({', '.join(opts)})]", True))
        if rng.random() < 0.4:
            lines.append((f"    {variant} {{", False))
            lines += field_lines(rng, pick_names(rng, rng.randint(1, 3)), "        ", "")
            lines.append(("    },", False))
        else:
            lines.append((f"    {variant},", False))
    lines.append(("}", False))
    return Item("enum", lines, False)


def make_items(count, seed):
    rng = random.Random(seed)
    items = []
    for i in range(count):
        if i % 16 == 7:
            items.append(make_enum(rng, i))
        elif i % 16 == 11:
            items.append(make_struct(rng, i, generic=True))
        else:
            items.append(make_struct(rng, i, generic=False))
    return items


def expand(tool, path):
    # Without rustfmt on PATH the tool prints its raw tokens: the same code, faster.
    env = dict(os.environ, PATH="/usr/bin:/bin")
    run = subprocess.run([tool, "FromMeta", str(path)], capture_output=True, text=True, env=env)
    if run.returncode != 0 or not run.stdout.strip():
        sys.exit(f"quorbet-expand failed on {path}:\n{run.stdout}{run.stderr}")
    return run.stdout


def derives(item, extra):
    names = (["Default"] if item.needs_default else []) + extra
    return f"#[derive({', '.join(names)})]\n" if names else ""


def write_package(out, name, source, deps, bin_target=False):
    pkg = out / name
    (pkg / "src").mkdir(parents=True, exist_ok=True)
    (pkg / "Cargo.toml").write_text(
        f'[package]\nname = "bench_{name}"\nversion = "0.0.0"\nedition = "2021"\n'
        f"publish = false\n\n[dependencies]\n{deps}")
    (pkg / "src" / ("main.rs" if bin_target else "lib.rs")).write_text(source)


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("out", type=Path, help="directory of the generated workspace")
    ap.add_argument("--root", type=Path, required=True, help="the quorbet repository")
    ap.add_argument("--tool", required=True, help="the quorbet-expand binary")
    ap.add_argument("--count", type=int, default=500)
    ap.add_argument("--seed", type=int, default=20260501)
    args = ap.parse_args()

    out = args.out
    for sub in ("a", "b", "engine", "items"):
        shutil.rmtree(out / sub, ignore_errors=True)
    (out / "items").mkdir(parents=True)
    items = make_items(args.count, args.seed)
    paths = []
    for i, item in enumerate(items):
        path = out / "items" / f"{i:04}.rs"
        path.write_text(item.text(with_options=True))
        paths.append(path)
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        expansions = list(pool.map(lambda p: expand(args.tool, p), paths))

    header = "//! Generated by scripts/gen_bench_crate.py for the expansion benchmark.\n\n"
    a_src = header + "\n".join(
        item.text(True, derives(item, ["quorbet::FromMeta"])) for item in items)
    b_src = header + "\n".join(
        item.text(False, derives(item, [])) + expansion
        for item, expansion in zip(items, expansions))
    root = args.root.resolve()
    quorbet = f'quorbet = {{ path = "{root}" }}\n'
    write_package(out, "a", a_src, quorbet)
    write_package(out, "b", b_src, quorbet)
    write_package(out, "engine", ENGINE_MAIN,
                  f'quorbet_bridge = {{ path = "{root / "bridge"}" }}\n'
                  f'quorbet_core = {{ path = "{root / "core"}" }}\nproc-macro2 = "1"\n',
                  bin_target=True)
    (out / "Cargo.toml").write_text(
        '[workspace]\nmembers = ["a", "b", "engine"]\nresolver = "2"\n')
    # The repository's lock file pins the same versions of syn and friends as its own
    # builds use; cargo drops what this workspace does not need.
    shutil.copyfile(root / "Cargo.lock", out / "Cargo.lock")

    kinds = {k: sum(1 for i in items if i.kind == k) for k in ("struct", "generic", "enum")}
    fields = sum(1 for i in items for t, _ in i.lines
                 if re.match(r"\s+(pub )?(r#)?\w+: ", t))
    print(f"declarations {len(items)}")
    print(f"structs {kinds['struct']}")
    print(f"generic {kinds['generic']}")
    print(f"enums {kinds['enum']}")
    print(f"fields {fields}")
    print(f"a_bytes {len(a_src)}")
    print(f"b_bytes {len(b_src)}")


if __name__ == "__main__":
    main()
