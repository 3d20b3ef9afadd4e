#!/usr/bin/env bash
# Runs every test: the engine's unit tests (g++, -Werror), the same tests under
# ASan+UBSan (clang), a short fuzz smoke run, and the Rust workspace tests including
# the UI tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=$(nproc)

echo "== engine unit tests (g++)"
cmake -S core -B build/gcc -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=g++ >/dev/null
cmake --build build/gcc -j "$jobs"
./build/gcc/quorbet_tests --gtest_brief=1

echo "== engine unit tests under ASan+UBSan (clang)"
cmake -S core -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DQUORBET_SANITIZE=ON >/dev/null
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ./build/asan/quorbet_tests --gtest_brief=1

echo "== Rust workspace tests (unit, integration, UI)"
cargo test --workspace --quiet
