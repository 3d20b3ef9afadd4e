#!/usr/bin/env bash
# Benchmark (a command, never a test): the bridge's codec against the engine in a debug
# build, as cargo builds a proc macro and its dependencies unless told otherwise. Times
# per derive the encoding of the input records, the engine, and the decoding of the
# output records, on a 2,000-field FromMeta struct and on the 500 declarations of
# scripts/bench-expansion.sh (generated here when $QUORBET_BENCH_DIR has none).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${QUORBET_BENCH_DIR:-/tmp/quorbet-bench-expansion}"
bash "$root/scripts/setup.sh" >&2

if [ ! -d "$out/items" ]; then
  cmake -S "$root/core" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$root/build/release" --target quorbet-expand >/dev/null
  mkdir -p "$out"
  python3 "$root/scripts/gen_bench_crate.py" "$out" --root "$root" \
    --tool "$root/build/release/quorbet-expand" >/dev/null
fi
wide="$out/wide-2000.rs"
python3 - >"$wide" <<'PY'
types = ["String", "u32", "bool", "Option<String>"]
print("#[derive(FromMeta)]\nstruct Wide {")
for i in range(2000):
    print(f"    field_{i}: {types[i % len(types)]},")
print("}")
PY
cd "$root"
cargo run --quiet -p quorbet-bench --example bridge_bench -- "$wide" "$out/items"
