#!/usr/bin/env bash
# Benchmark (a command, never a test): the peak memory of one large expansion in the
# command-line tool, in a release build and under ASan+UBSan, and how much code the
# derive generates per field.
#   input: one `#[derive(FromMeta)]` struct of BENCH_FIELDS named fields (default
#   20000) of the plain types String, u32, bool and Option<String>;
#   peak:  maximum resident set of `quorbet-expand` (GNU time's %M), without rustfmt;
#   code:  bytes and tokens of the generated code per field, counted on the tool's
#          unformatted output (a token is an identifier, a literal, a punctuation
#          character or a delimiter, as the engine's token stream counts them).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
fields="${BENCH_FIELDS:-20000}"
out="${QUORBET_BENCH_DIR:-/tmp/quorbet-bench-memory}"
bash "$root/scripts/setup.sh" >&2
[ -x /usr/bin/time ] || { echo "bench-memory: needs GNU time (apt-get install time)" >&2; exit 1; }

cmake -S "$root/core" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/release" --target quorbet-expand >/dev/null
# The sanitizer build of the test command.
cmake -S "$root/core" -B "$root/build/asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++ -DQUORBET_SANITIZE=ON >/dev/null
cmake --build "$root/build/asan" --target quorbet-expand >/dev/null

mkdir -p "$out"
python3 - "$fields" >"$out/input.rs" <<'EOF'
import sys
types = ["String", "u32", "bool", "Option<String>"]
n = int(sys.argv[1])
print("#[derive(FromMeta)]\nstruct Big {")
for i in range(n):
    print(f"    field_{i}: {types[i % len(types)]},")
print("}")
EOF

# Peak resident kB of the tool on the input; the code goes to $2. No rustfmt on PATH,
# so the tool prints the code unformatted and no child process is measured.
peak_kb() {
  env PATH=/usr/bin:/bin ASAN_OPTIONS=detect_leaks=0 /usr/bin/time -f %M -o "$out/time.txt" \
    "$1" FromMeta "$out/input.rs" >"$2"
  tail -1 "$out/time.txt"
}
release=$(peak_kb "$root/build/release/quorbet-expand" "$out/code.rs")
asan=$(peak_kb "$root/build/asan/quorbet-expand" "$out/code-asan.rs")
cmp -s "$out/code.rs" "$out/code-asan.rs" || { echo "bench-memory: the two builds disagree" >&2; exit 1; }

python3 - "$out/code.rs" "$fields" "$release" "$asan" <<'EOF'
import re
import sys

path, n, release, asan = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
code = open(path, encoding="utf-8").read()
token = re.compile(r'"(?:\\.|[^"\\])*"|[A-Za-z_][A-Za-z0-9_]*|[0-9][A-Za-z0-9_.]*|\S')
tokens = len(token.findall(code))
print(f"== memory of one FromMeta expansion of {n} fields (quorbet-expand, input {path.rsplit('/', 1)[0]})")
print(f"peak, release build:       {release / 1024:8.1f} MB ({release * 1024 / n / 1e3:.1f} kB per field)")
print(f"peak, ASan+UBSan build:    {asan / 1024:8.1f} MB")
print(f"generated code per field:  {len(code.encode()) / n:8.0f} bytes, {tokens / n:.0f} tokens "
      f"({len(code.encode()) / 1e6:.1f} MB, {tokens} tokens in all)")
EOF
