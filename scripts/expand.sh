#!/usr/bin/env bash
# Builds the engine's command-line tool and runs it: quorbet-expand DERIVE [FILE].
# Prints the generated Rust code, or the errors as file:line:col: error: message.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh" engine >&2
cmake -S "$root/core" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/release" --target quorbet-expand >/dev/null
exec "$root/build/release/quorbet-expand" "$@"
