#!/usr/bin/env bash
# Benchmark (a command, never a test): what 500 `#[derive(quorbet::FromMeta)]` cost a
# user's `cargo check` against the same code written out by hand, and the engine's share.
#   crate a: 500 generated declarations with the derive;
#   crate b: the same declarations with the engine's expansions pasted in;
#   engine:  `quorbet_bridge::expand` timed alone on the same 500 inputs.
# Generated crates live in $QUORBET_BENCH_DIR (default /tmp/quorbet-bench-expansion);
# each crate is checked BENCH_RUNS times (default 3) per mode and the median is shown.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${QUORBET_BENCH_DIR:-/tmp/quorbet-bench-expansion}"
runs="${BENCH_RUNS:-3}"
bash "$root/scripts/setup.sh" engine rust >&2

cmake -S "$root/core" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/release" --target quorbet-expand >/dev/null
mkdir -p "$out"
gen="$out/generated.txt"
python3 "$root/scripts/gen_bench_crate.py" "$out" --root "$root" \
  --tool "$root/build/release/quorbet-expand" >"$gen"
cd "$out"

# Wall time in ms of `cargo check` of crate $1 with fresh dependencies. A run in
# which cargo rebuilt a dependency (the repository changed meanwhile) is done again.
check_ms() {
  local start end log="$out/check.log"
  for _ in 1 2 3 4 5; do
    touch "$1/src/lib.rs"
    start=$(date +%s%N)
    cargo check -p "bench_$1" 2>"$log" || { cat "$log" >&2; return 1; }
    end=$(date +%s%N)
    if ! grep -qE 'Compiling|Checking quorbet' "$log"; then
      echo $(((end - start) / 1000000))
      return
    fi
  done
  echo "bench-expansion: the dependencies keep changing under the benchmark" >&2
  return 1
}

# Times both crates in one mode: $1 names it and its target directory (switching
# CARGO_INCREMENTAL in one directory rebuilds the path dependencies), $2 is the value
# of CARGO_INCREMENTAL. Writes "a MS..." and "b MS..." to $out/times-$1.txt.
measure() {
  export CARGO_TARGET_DIR="$out/target-$1" CARGO_INCREMENTAL="$2"
  echo "warm-up ($1): building the dependencies of the generated crates" >&2
  cargo check --quiet -p bench_a -p bench_b
  local a=() b=()
  for _ in $(seq "$runs"); do  # interleaved, so drift in the machine's load hits both
    a+=("$(check_ms a)")
    b+=("$(check_ms b)")
  done
  printf 'a %s\nb %s\n' "${a[*]}" "${b[*]}" >"$out/times-$1.txt"
}

# Full: every item is checked anew, as in a clean or CI build. Incremental: the edit
# loop, where the derive runs again and the rest comes from the incremental cache.
measure full 0
measure incremental 1

# The engine alone, built as the derive's is inside `cargo check` (debug profile, in
# which the build script compiles the C++ at -Og with g++, -O0 with clang).
export CARGO_TARGET_DIR="$out/target-full" CARGO_INCREMENTAL=0
cargo build --quiet -p bench_engine
cargo run --quiet -p bench_engine -- "$out/items" >"$out/engine.txt"

python3 - "$out" <<'EOF'
import statistics
import sys
from pathlib import Path

out = Path(sys.argv[1])

def fields(name):
    return {k: float(v) for k, v in (line.split() for line in open(out / name) if line.strip())}

def times(mode):
    rows = (line.split() for line in open(out / f"times-{mode}.txt"))
    return {row[0]: [int(t) / 1e3 for t in row[1:]] for row in rows}

gen, engine = fields("generated.txt"), fields("engine.txt")["engine_seconds"]
n = int(gen["declarations"])
print(f"== expansion overhead of {n} FromMeta derives (crates in {out})")
print(f"{int(gen['structs'])} structs, {int(gen['generic'])} generic structs, "
      f"{int(gen['enums'])} enums, {int(gen['fields'])} fields; source of crate a "
      f"{gen['a_bytes'] / 1e3:.0f} kB, of crate b {gen['b_bytes'] / 1e3:.0f} kB")
print(f"engine alone: {n} expansions by quorbet_bridge::expand, built as in the derive: "
      f"{engine:.3f} s ({engine * 1e6 / n:.0f} us per derive)")
print()
print(f"{'cargo check of the crate':28} {'a: derive':>10} {'b: expanded':>12} {'a/b':>6} "
      f"{'a - b':>8} {'per derive':>11} {'engine share':>13}")
runs = []
for mode, label in (("full", "full (CARGO_INCREMENTAL=0)"),
                    ("incremental", "incremental, after touch")):
    t = times(mode)
    a, b = statistics.median(t["a"]), statistics.median(t["b"])
    over = a - b
    share = f"{100 * engine / over:12.0f}%" if over > 0 else f"{'n/a':>13}"
    print(f"{label:28} {a:9.3f}s {b:11.3f}s {a / b:6.2f} {over:7.3f}s "
          f"{over * 1e3 / n:8.2f} ms {share}")
    runs.append(f"{mode}: a {' '.join(f'{x:.3f}' for x in t['a'])}, "
                f"b {' '.join(f'{x:.3f}' for x in t['b'])}")
print()
print(f"medians of {len(t['a'])} runs each, in s: " + "; ".join(runs))
print("a - b is what deriving costs over compiling the same code written out; the engine")
print("share is the engine's own time as a part of it.")
EOF
