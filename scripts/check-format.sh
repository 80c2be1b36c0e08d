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

# The sources are listed with find (an essential package) rather than git:
# the check also runs where git is not installed, and in a copied tree
# without its .git folder. The pruned folders are those .gitignore names,
# and .git itself.
find . \( -path ./build -o -path ./.cache -o -path ./.git \) -prune -o \
  -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' -o -name '*.hpp' \) -print0 |
  xargs -0 -r -n 50 -P "$(nproc)" clang-format --style=file --dry-run -Werror
