#!/usr/bin/env bash
# Fails, naming each file, when a C++ source of the tree is not laid out as
# .clang-format says. Arguments check only those files; --fix formats them
# (or the whole tree) in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
fix=0
if [[ "${1:-}" == "--fix" ]]; then
  fix=1
  shift
fi
if (($#)); then
  files=("$@")
else
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h' '*.c')
fi
((${#files[@]})) || exit 0
if ((fix)); then
  printf '%s\0' "${files[@]}" | xargs -0 -n 40 -P "$(nproc)" clang-format -i --style=file
  exit 0
fi
# clang-format reports every misplaced line; one line per file is enough.
# Each batch writes its own report so parallel reports do not interleave.
reports=$(mktemp -d)
trap 'rm -rf "$reports"' EXIT
printf '%s\0' "${files[@]}" | REPORTS="$reports" xargs -0 -n 40 -P "$(nproc)" \
  sh -c 'clang-format --style=file --dry-run "$@" 2>"$(mktemp -p "$REPORTS")"' batch
bad=$(cat "$reports"/* | sed -n 's/^\(.*\):[0-9]*:[0-9]*: .*clang-format-violations.*/\1/p' | sort -u)
if [[ -n "$bad" ]]; then
  echo "Not formatted (tools/format_check.sh --fix FILE... formats them):" >&2
  echo "$bad" >&2
  exit 1
fi
