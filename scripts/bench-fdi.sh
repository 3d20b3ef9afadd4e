#!/usr/bin/env bash
# Benchmark (a command, never a test): a `#[derive(quorbet::FromDeriveInput)]` receiver
# of ten options against hand-written syn `parse_nested_meta` code reading the same
# options, on the same ~100 derive inputs; prints ns per input for both and the ratio.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bash scripts/setup.sh cxx rust >&2
cargo run --release --quiet -p quorbet-bench --example fdi_bench
