#!/usr/bin/env bash
# Installs what building and testing quorbet needs on a Debian machine: a C++17
# compiler, CMake and Ninja, GoogleTest, clang with its sanitizer runtime, and checks
# for a Rust toolchain. Only installs what is missing; needs root for apt.
set -euo pipefail

need=()
command -v g++ >/dev/null || need+=(g++)
command -v cmake >/dev/null || need+=(cmake)
command -v ninja >/dev/null || need+=(ninja-build)
command -v clang++ >/dev/null || need+=(clang)
[ -f /usr/src/googletest/CMakeLists.txt ] || [ -f /usr/include/gtest/gtest.h ] || need+=(googletest libgtest-dev)
# clang's ASan/UBSan/libFuzzer runtime
if ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.asan-x86_64.a >/dev/null 2>&1; then
  need+=(libclang-rt-dev)
fi

if [ ${#need[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "setup: missing ${need[*]}; install them (as root: apt-get install ${need[*]})" >&2
    exit 1
  fi
  echo "setup: installing ${need[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${need[@]}" >/dev/null
fi

if ! command -v cargo >/dev/null; then
  echo "setup: cargo not found; install Rust (rustup or Debian's cargo)" >&2
  exit 1
fi
# clippy checks that generated code is clean under clippy::pedantic
if ! cargo clippy --version >/dev/null 2>&1; then
  if command -v rustup >/dev/null; then
    rustup component add clippy
  else
    echo "setup: cargo clippy not found; install it (rustup component add clippy, or Debian's rust-clippy)" >&2
    exit 1
  fi
fi
