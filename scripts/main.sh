#!/usr/bin/env bash
# Main job: builds and runs examples/retry, a program whose functions use the
# `#[retry(...)]` macro of examples/retry-macro, a proc macro built on quorbet.
set -euo pipefail
cd "$(dirname "$0")/.."

# cargo compiles quorbet's C++17 engine through the `cc` crate, which calls `c++`
# (or $CXX); nothing else beyond Rust is needed.
if [ -z "${CXX:-}" ] && ! command -v c++ >/dev/null; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "main: no C++ compiler; install one (as root: apt-get install g++)" >&2
    exit 1
  fi
  echo "main: installing g++"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq g++ >/dev/null
fi
if ! command -v cargo >/dev/null; then
  echo "main: cargo not found; install Rust (rustup or Debian's cargo)" >&2
  exit 1
fi

# The macro logs to stderr; merged, its lines come out under their scenario.
cargo run --quiet -p retry 2>&1
