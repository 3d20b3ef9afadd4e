#!/usr/bin/env bash
# Benchmarks (commands, never tests). Each reports against a baseline measured in
# the same run:
#   - lexer throughput (MB/s) and bridge decode/encode throughput (tokens/s);
#   - build cost: clean builds of a consumer of a derive written on quorbet against the
#     same derive hand-written on syn, as a user pays them (../shared/bench/build-cost.sh,
#     BENCH_RUNS runs per side, default 3, at 15, 4 and 2 jobs), with the quorbet side's
#     critical path;
#   - engine parse against syn.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bash scripts/setup.sh engine rust

cmake -S core -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release >/dev/null
echo "== lexer"
./build/release/lexer_bench "$root/tests/corpus/lexer"
echo "== bridge"
./build/release/bridge_bench

echo "== build cost (a consumer of a derive on quorbet against the same derive on syn alone, clean)"
build_cost="$root/../shared/bench/build-cost.sh"
if [ -f "$build_cost" ]; then
  bash "$build_cost" "$root" "${BENCH_RUNS:-3}"
else
  echo "skipped: no $build_cost beside the checkout"
fi

echo "== engine parse against syn (derive corpus and generated declarations, lexed and parsed from text)"
cargo run --release --quiet -p quorbet-bench --example parse_bench
