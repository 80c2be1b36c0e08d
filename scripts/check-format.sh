#!/usr/bin/env bash
# Checks that every C and C++ source file of the tree is laid out as the root
# .clang-format says, with Debian's clang-format. Prints each file that would
# change, with the lines clang-format would rewrite, and fails if there is any.
#   scripts/check-format.sh
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null; then
  echo "clang-format is missing (Debian package clang-format)" >&2
  exit 2
fi

git ls-files -z '*.cpp' '*.h' '*.c' '*.hpp' |
  xargs -0 -n 50 -P "$(nproc)" clang-format --style=file --dry-run -Werror
