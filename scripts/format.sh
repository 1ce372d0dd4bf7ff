#!/usr/bin/env bash
# Formats every C++ file in the repository with the project's .clang-format.
# --check changes nothing and fails, naming the files, when one is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.hpp' '*.h')
if [ "${1:-}" = "--check" ]; then
  bad=$(printf '%s\0' "${files[@]}" | xargs -0 -n 200 clang-format --dry-run 2>&1 | grep -o '^[^:]*: warning' | cut -d: -f1 | sort -u || true)
  if [ -n "$bad" ]; then
    echo "format: these files are not formatted (run scripts/format.sh):"
    echo "$bad"
    exit 1
  fi
  echo "format: ${#files[@]} files formatted"
else
  printf '%s\0' "${files[@]}" | xargs -0 -n 200 -P "$(nproc)" clang-format -i
fi
