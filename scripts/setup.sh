#!/usr/bin/env bash
# Installs what a command of quorbet's needs on a Debian machine, and checks for a Rust
# toolchain. Each caller names what it needs:
#   cxx         a C++17 compiler (cargo's build of the engine)
#   engine      that, CMake and Ninja (the engine's own build and tools)
#   tests       GoogleTest, for the engine's unit tests
#   sanitizers  clang with its ASan/UBSan/libFuzzer runtime
#   valgrind    valgrind (instruction counts of compiles)
#   rust        cargo
#   clippy      cargo clippy
# With no argument, all of them. Only installs what is missing; needs root for apt.
# Usage: bash scripts/setup.sh [NEED...]
set -euo pipefail

wants=("$@")
[ ${#wants[@]} -gt 0 ] || wants=(cxx engine tests sanitizers valgrind rust clippy)

need=()
for want in "${wants[@]}"; do
  case $want in
    cxx) command -v g++ >/dev/null || need+=(g++) ;;
    engine)
      command -v g++ >/dev/null || need+=(g++)
      command -v cmake >/dev/null || need+=(cmake)
      command -v ninja >/dev/null || need+=(ninja-build)
      ;;
    tests)
      [ -f /usr/src/googletest/CMakeLists.txt ] || [ -f /usr/include/gtest/gtest.h ] ||
        need+=(googletest libgtest-dev)
      ;;
    sanitizers)
      command -v clang++ >/dev/null || need+=(clang)
      # clang's ASan/UBSan/libFuzzer runtime
      if ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.asan-x86_64.a >/dev/null 2>&1; then
        need+=(libclang-rt-dev)
      fi
      ;;
    valgrind) command -v valgrind >/dev/null || need+=(valgrind) ;;
    rust | clippy) ;;
    *)
      echo "setup: unknown need \`$want\` (cxx, engine, tests, sanitizers, valgrind, rust, clippy)" >&2
      exit 2
      ;;
  esac
done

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

wanted() {
  local w
  for w in "${wants[@]}"; do [ "$w" = "$1" ] && return 0; done
  return 1
}

if wanted rust || wanted clippy; then
  if ! command -v cargo >/dev/null; then
    echo "setup: cargo not found; install Rust (rustup or Debian's cargo)" >&2
    exit 1
  fi
fi
# clippy checks that generated code is clean under clippy::pedantic
if wanted clippy && ! cargo clippy --version >/dev/null 2>&1; then
  if command -v rustup >/dev/null; then
    rustup component add clippy
  else
    echo "setup: cargo clippy not found; install it (rustup component add clippy, or Debian's rust-clippy)" >&2
    exit 1
  fi
fi
