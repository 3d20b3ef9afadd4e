#!/usr/bin/env bash
# The engine's layers: includes run one way, down the pipeline, and the option
# records build no tokens. Usage: check-layers.sh [ENGINE_SRC] (default core/src).
# Exits non-zero, listing what breaks a rule.
set -euo pipefail
cd "$(dirname "$0")/.."
src=${1:-core/src}
include=core/include
failed=0
fail() {
  echo "$1" >&2
  failed=1
}

# Direct includes: the generators never see a record, the records never see a
# generator, and the model sees neither (nor the drivers).
check_includes() {  # DIR PATTERN WHAT
  local hits
  [ -d "$src/$1" ] || { fail "$src/$1 is missing"; return; }
  hits=$(grep -rnE "#include \"($2)" "$src/$1" || true)
  [ -z "$hits" ] || fail "$1/ includes $3:"$'\n'"$hits"
}
check_includes codegen 'options/|derive[./]' "option records or drivers"
check_includes options 'codegen/|derive[./]' "generators or drivers"
check_includes model 'options/|codegen/|derive[./]' "option records, generators or drivers"

# The records build no tokens. Nothing a record compiles may reach the quote builder,
# the lexer, compile errors or a generator, however indirectly...
for file in "$src"/options/*.cpp; do
  deps=$(g++ -std=c++17 -MM -I"$src" -I"$include" "$file" | tr ' \\' '\n\n' |
    grep -E '(^|/)(codegen/|syntax/quote|syntax/lexer|syntax/compile_error)' || true)
  [ -z "$deps" ] || fail "$file reaches token-building code:"$'\n'"$deps"
done
# ...nor name what builds or emits tokens, outside comments and string literals.
words='TokenStream|TokenTree|Quote|quote|quote_spanned|quote_into|quote_spanned_into|lex_append|to_tokens|compile_error|write_errors'
for file in "$src"/options/*.hpp "$src"/options/*.cpp; do
  hits=$(sed -E 's://.*$::; s/"([^"\\]|\\.)*"/""/g' "$file" | grep -nwE "$words" || true)
  [ -z "$hits" ] || fail "$file builds tokens:"$'\n'"$hits"
done

exit "$failed"
