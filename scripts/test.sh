#!/usr/bin/env bash
# Runs every test: the engine's unit tests (g++, -Werror), the expansion tool's
# errors, the same unit tests under ASan+UBSan (clang), a short fuzz smoke run, the
# engine build script's own tests, the Rust workspace tests including the UI tests,
# and the published packages: packaged, then used by a consumer crate.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh engine tests sanitizers rust clippy

jobs=$(nproc)

echo "== engine unit tests (g++)"
cmake -S core -B build/gcc -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=g++ >/dev/null
cmake --build build/gcc -j "$jobs"
./build/gcc/quorbet_tests --gtest_brief=1

echo "== the expansion tool: errors at their file, line and column (core/tests/tool: FILE.rs prints FILE.out)"
for input in core/tests/tool/*.rs; do
  name=$(basename "$input")
  got=$(cd core/tests/tool && "$OLDPWD/build/gcc/quorbet-expand" FromMeta "$name") || true
  if ! diff <(printf '%s\n' "$got") "${input%.rs}.out"; then
    echo "quorbet-expand FromMeta $input: < what it printed, > ${input%.rs}.out" >&2
    exit 1
  fi
done

echo "== engine as one unity unit (the cargo build merges sources into chunks)"
unity=build/gcc/unity_check.cpp
find "$PWD/core/src" -name '*.cpp' | sort | sed 's/.*/#include "&"/' >"$unity"
g++ -std=c++17 -Wall -Wextra -Werror -fsyntax-only -Icore/src -Icore/include "$unity"

echo "== engine layers: includes run one way (records, generators and the model between them), records build no tokens"
bash scripts/check-layers.sh
# ...and the check catches a record that reaches the quote builder, even through a header.
broken=build/layers-broken
rm -rf "$broken" && mkdir -p "$broken" && cp -a core/src "$broken/"
printf '#include "syntax/quote.hpp"\n' >"$broken/src/options/via_header.hpp"
printf '#include "options/via_header.hpp"\n' >>"$broken/src/options/core.cpp"
if bash scripts/check-layers.sh "$broken/src" 2>/dev/null; then
  echo "check-layers.sh passed an option record that includes the quote builder" >&2
  exit 1
fi

echo "== engine unit tests under ASan+UBSan (clang)"
cmake -S core -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DQUORBET_SANITIZE=ON >/dev/null
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ./build/asan/quorbet_tests --gtest_brief=1

echo "== fuzz smoke (libFuzzer, ASan+UBSan, ${QUORBET_FUZZ_SECONDS:=30} s per target)"
# Optimized with sanitizers: a debug build runs too few inputs in a short smoke run.
cmake -S core -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DQUORBET_FUZZ=ON >/dev/null
cmake --build build/fuzz -j "$jobs" --target lexer_fuzz expand_fuzz parse_fuzz
for target in lexer_fuzz expand_fuzz parse_fuzz; do
  work="build/fuzz/corpus-$target"
  mkdir -p "$work"
  ./build/fuzz/$target -max_total_time="$QUORBET_FUZZ_SECONDS" -max_len=4096 -timeout=10 \
    -print_final_stats=0 "$work" tests/corpus/lexer tests/corpus/derive 2>build/fuzz/$target.log ||
    { tail -50 build/fuzz/$target.log; exit 1; }
  echo "$target: $(grep -c . <(ls "$work")) corpus entries, no findings"
done

echo "== the engine's build script: its compiler, flag and jobserver logic"
QUORBET_CORE_DIR="$PWD/core" rustc --edition 2021 --test core/build.rs -o build/build_rs_tests
./build/build_rs_tests --quiet

echo "== runtime and facade as users build them (syn without the features tests add)"
cargo check -p quorbet_runtime -p quorbet --quiet
cargo check -p quorbet_runtime_syn2 -p quorbet-syn2 --quiet

echo "== a macro crate on syn 2 (tests/syn2) has syn 2 in its graph and no syn 3"
syn2_tree=$(cargo tree -p quorbet-syn2-tests -e normal,build,dev --prefix none)
if ! grep -q '^syn v2\.' <<<"$syn2_tree" || grep '^syn v3\.' <<<"$syn2_tree"; then
  echo "tests/syn2 should build on syn 2 alone:" >&2
  printf '%s\n' "$syn2_tree" | sort -u >&2
  exit 1
fi

echo "== generated code under clippy::pedantic, beside user items that shadow its names"
cargo clippy -p quorbet_hygiene --all-targets --quiet -- -D warnings

echo "== public API docs: every public item documented, every intra-doc link resolves"
RUSTDOCFLAGS="-D warnings" cargo doc --no-deps -p quorbet_runtime -p quorbet_bridge -p quorbet_core -p quorbet_macro -p quorbet \
  -p quorbet_runtime_syn2 -p quorbet-syn2 --quiet

echo "== Rust workspace tests (unit, integration, UI)"
cargo test --workspace --quiet

echo "== the published packages: cargo package, then a consumer built on the .crate files alone"
# Every package but the unpublished ones, which cargo package --workspace would also
# package, and could not resolve one on another. Each package is verified: it builds
# from its .crate contents.
unpublished=(quorbet-bench quorbet_hygiene quorbet-syn2-tests retry-macro retry-support retry)
# Verification builds each package against the others from a local registry, which
# cargo extracts under CARGO_HOME and compiles as registry crates: both are keyed by
# name and version alone, so a package changed since the last run would be verified
# against the copy and the objects of then. Both are cleared; the verification has a
# target dir of its own, where syn and the rest stay built, and a cargo home of its
# own, so that clearing touches nothing of the developer's. That home is seeded with
# the developer's cargo config, registry index and downloaded crates (copied when
# missing or newer), so the packages' dependencies resolve as they do for the
# workspace, offline too.
verify_target=build/package-target
package_dir="$verify_target/package"
user_home="${CARGO_HOME:-$HOME/.cargo}"
package_home="$PWD/build/package-cargo-home"
mkdir -p "$package_home/registry"
for config in config.toml config; do
  if [ -f "$user_home/$config" ]; then cp -p "$user_home/$config" "$package_home/"; fi
done
for part in index cache; do
  if [ -d "$user_home/registry/$part" ]; then cp -a --update "$user_home/registry/$part" "$package_home/registry/"; fi
done
rm -rf "$package_dir" "$package_home"/registry/src/-*/quorbet*
rm -rf "$verify_target"/debug/.fingerprint/quorbet* "$verify_target"/debug/build/quorbet* \
  "$verify_target"/debug/deps/*quorbet*
CARGO_HOME="$package_home" cargo package --workspace --allow-dirty --quiet --target-dir "$verify_target" \
  "${unpublished[@]/#/--exclude=}"
# The consumers (tests/packaged/consumer on syn 3 and consumer-syn2 on syn 2, each a
# workspace of its own) are copied beside the unpacked crates and their dependencies
# on them are patched to them, so they see nothing of the workspace's sources. A
# crate is unpacked again only when it changed, and the target dir and lock files are
# kept, so reruns are incremental.
packaged=build/packaged
mkdir -p "$packaged/crates"
declare -A unpacked_at=()
for crate in "$package_dir"/*.crate; do
  base=$(basename "$crate" .crate)
  unpacked="$packaged/crates/$base"
  if ! cmp -s "$crate" "$unpacked.crate"; then
    rm -rf "$unpacked"
    # -m: the files get the time of extraction, not the fixed time cargo gives every
    # file of a package, or cargo would take a changed crate's sources as unchanged.
    tar -xzmf "$crate" -C "$packaged/crates"
    cp "$crate" "$unpacked.crate"
  fi
  name=$(sed -n 's/^name = "\(.*\)"$/\1/p' "$unpacked/Cargo.toml" | head -1)
  unpacked_at[$name]="$PWD/$unpacked"
done
# Each consumer is patched to the packages of its syn: the syn 2 packages end in
# syn2, and the syn 3 facade and runtime are what they replace.
declare -A used=()
for kind in syn3 syn2; do
  if [ "$kind" = syn3 ]; then source=tests/packaged/consumer; else source=tests/packaged/consumer-syn2; fi
  consumer="$packaged/$(basename "$source")"
  mkdir -p "$consumer"
  patches=$'\n[patch.crates-io]\n'
  for name in "${!unpacked_at[@]}"; do
    case "$kind:$name" in
      syn3:*syn2 | syn2:quorbet | syn2:quorbet_runtime) ;;
      *) patches+="$name = { path = \"${unpacked_at[$name]}\" }"$'\n' ;;
    esac
  done
  find "$consumer" -mindepth 1 -maxdepth 1 ! -name Cargo.lock -exec rm -rf {} +
  cp -a "$source/." "$consumer/"
  printf '%s' "$patches" >>"$consumer/Cargo.toml"
  CARGO_TARGET_DIR="$PWD/$packaged/target" cargo test --quiet --manifest-path "$consumer/Cargo.toml"
  # Every package of quorbet in the graph is an unpacked one (a patched package that
  # resolved to the registry instead would show no path), and the syn 2 consumer
  # compiles no syn 3.
  tree=$(cargo tree --manifest-path "$consumer/Cargo.toml" -e normal,build,dev --prefix none)
  while read -r name _ rest; do
    case "$name" in
      quorbet-packaged-consumer*) ;;
      quorbet*)
        if [[ "$rest" != *"($PWD/$packaged/crates/"* ]]; then
          echo "$source did not build on the packaged $name: $name $rest" >&2
          exit 1
        fi
        used[$name]=1
        ;;
    esac
  done <<<"$tree"
  if [ "$kind" = syn2 ] && grep '^syn v3\.' <<<"$tree"; then
    echo "$source has syn 3 in its graph" >&2
    exit 1
  fi
done
for name in "${!unpacked_at[@]}"; do
  if [ -z "${used[$name]:-}" ]; then
    echo "no consumer built on the packaged $name" >&2
    exit 1
  fi
done
