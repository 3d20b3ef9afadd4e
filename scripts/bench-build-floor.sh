#!/usr/bin/env bash
# How much of a user's clean build is the engine's compile, and what is left without
# it. The bench of ../shared/bench/build-cost.sh (a consumer of 60 structs using a
# `#[derive(Builder)]`), built clean, the sides interleaved, BENCH_RUNS times each
# (default 3) at each job count (default 15 4 2):
#   hand        the derive hand-written on syn;
#   quorbet     the derive on quorbet, as build-cost.sh builds it;
#   no engine   the same, except that a CXX wrapper copies the engine's three unity
#               objects from a first build instead of compiling them: the build script
#               still compiles and runs, and every Rust crate compiles as it does.
# Prints each side's median and its ratio to the hand-written side. "no engine" is the
# floor that no work on the engine's compile can go below.
# Usage: bash scripts/bench-build-floor.sh [JOBS...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
gen="$root/../shared/bench/gen_build_bench.py"
[ -f "$gen" ] || { echo "no $gen beside the checkout" >&2; exit 1; }
runs=${BENCH_RUNS:-3}
jobs=("$@"); [ ${#jobs[@]} -gt 0 ] || jobs=(15 4 2)
out=$(mktemp -d "${TMPDIR:-/tmp}/build-floor.XXXXXX")
python3 "$gen" "$root" "$out" 60 >/dev/null
for v in qb hand; do (cd "$out/$v/consumer" && cargo fetch -q); done

# Builds the crate of the current directory; a failed build shows its output and ends
# the bench (its crates stay in $out).
build() {
  if ! cargo build -q --offline 2>"$out/build.log"; then
    cat "$out/build.log" >&2
    echo "bench-build-floor: the build in $PWD failed" >&2
    exit 1
  fi
}

# The engine's objects, from one build of the quorbet side.
(cd "$out/qb/consumer" && build)
mkdir "$out/objects"
cp "$out"/qb/consumer/target/debug/build/quorbet_core-*/out/quorbet_unity_*.o "$out/objects/"
rm -rf "$out/qb/consumer/target"

cp -r "$out/qb" "$out/floor"
cat >"$out/cxx" <<EOF
#!/usr/bin/env bash
# Compiles as c++ does, except that a unity unit's object is copied in.
prev= obj= unit=
for a in "\$@"; do
  [ "\$prev" = -o ] && obj=\$a
  case \$a in quorbet_unity_*.cpp) unit=\$a ;; esac
  prev=\$a
done
if [ -n "\$unit" ] && [ -n "\$obj" ]; then exec cp "$out/objects/\$(basename "\$obj")" "\$obj"; fi
exec \${FLOOR_CXX:-c++} "\$@"
EOF
chmod +x "$out/cxx"
mkdir -p "$out/floor/consumer/.cargo"
# forced: a CXX of the caller's environment would otherwise win over the wrapper
printf '[env]\nCXX = { value = "%s", force = true }\nFLOOR_CXX = { value = "%s", force = true }\n' \
  "$out/cxx" "${CXX:-c++}" >"$out/floor/consumer/.cargo/config.toml"

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
sides=(hand qb floor)
declare -A label=([hand]="hand-written syn" [qb]=quorbet [floor]="no engine compile")
for j in "${jobs[@]}"; do
  for v in "${sides[@]}"; do : >"$out/$v.$j"; done
  for _ in $(seq "$runs"); do
    for v in "${sides[@]}"; do
      cd "$out/$v/consumer"; rm -rf target
      s=$(date +%s.%N); CARGO_BUILD_JOBS=$j build; e=$(date +%s.%N)
      echo "$e - $s" | bc >>"$out/$v.$j"
    done
  done
  h=$(median <"$out/hand.$j"); q=$(median <"$out/qb.$j"); f=$(median <"$out/floor.$j")
  printf 'jobs %-3s hand-written syn %6.2f s   quorbet %6.2f s (%.2f)   no engine compile %6.2f s (%.2f)\n' \
    "$j" "$h" "$q" "$(echo "$q / $h" | bc -l)" "$f" "$(echo "$f / $h" | bc -l)"
  for v in "${sides[@]}"; do printf '  runs %-17s %s\n' "${label[$v]}" "$(tr '\n' ' ' <"$out/$v.$j")"; done
done
rm -rf "$out"
