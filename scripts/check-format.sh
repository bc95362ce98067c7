#!/usr/bin/env bash
# Fails, naming the files, when a C++ source of the repository differs from what
# clang-format (with the repository's .clang-format) makes of it. Fix: make format.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null; then
  echo "check-format: clang-format is missing (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
if ! git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror; then
  echo "check-format: the files above are not clang-format clean; run make format" >&2
  exit 1
fi
