#!/usr/bin/env bash
# Builds one commit twice, in two folders of different names and depths, with the package
# preset and no compiler cache, and compares what the package ships: the game's binary and
# the fonts the build cut must be identical byte for byte.
#   scripts/check-reproducible.sh [COMMIT]     (default HEAD; JOBS=N compilers per build, default 6)
set -euo pipefail
cd "$(dirname "$0")/.."
commit=${1:-HEAD}
jobs=${JOBS:-6}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# No cache and no launcher: each build compiles everything itself.
export CCACHE_DISABLE=1
unset CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER
build() {
  local tree=$1
  mkdir -p "$tree"
  git archive "$commit" | tar -x -C "$tree"
  (cd "$tree" && cmake --preset package >/dev/null && cmake --build --preset package -j "$jobs" >/dev/null)
}
first="$tmp/one"
second="$tmp/a/much/longer/folder/two"
build "$first"
build "$second"
status=0
for file in gassy-street $(cd "$first/build/package" && ls fonts/* 2>/dev/null); do
  if cmp -s "$first/build/package/$file" "$second/build/package/$file"; then
    echo "check-reproducible: $file identical ($(sha256sum <"$first/build/package/$file" | cut -c1-16))"
  else
    echo "check-reproducible: $file differs between $first and $second" >&2
    status=1
  fi
done
# No absolute folder of either build in the binary.
if grep -q -a -e "$first" -e "$second" "$first/build/package/gassy-street"; then
  echo "check-reproducible: the game holds a build folder's absolute path" >&2
  status=1
fi
exit $status
