#!/usr/bin/env bash
# Benchmarks (commands, never tests). Each reports against a baseline measured in
# the same run:
#   - lexer throughput (MB/s) and bridge decode/encode throughput (tokens/s);
#   - build cost: clean `cargo build --timings` of the runtime, with the time of
#     quorbet_core + quorbet_macro against syn's own build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bash scripts/setup.sh

cmake -S core -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release >/dev/null
echo "== lexer"
./build/release/lexer_bench "$root/tests/corpus/lexer"
echo "== bridge"
./build/release/bridge_bench

echo "== build cost (clean cargo build --timings, debug profile)"
target="$root/target/bench-timings"
rm -rf "$target"
CARGO_TARGET_DIR="$target" cargo build -p quorbet --timings --quiet 2>/dev/null
python3 scripts/timings.py "$target"/cargo-timings/cargo-timing.html

echo "== engine parse against syn (derive corpus and generated declarations, lexed and parsed from text)"
cargo run --release --quiet --example parse_bench
