#!/usr/bin/env bash
# Builds the game for the browser into build/web/ (index.html, index.js, index.wasm,
# index.data) and prints the download's sizes, gzipped as a web server sends them.
set -euo pipefail
cd "$(dirname "$0")/.."

prefix=$(bash scripts/install-web-deps.sh | tail -1)
jobs="${GS_WEB_JOBS:-6}"
cmake_dir=build/web-cmake
out=build/web

if [[ ! -f "$cmake_dir/CMakeCache.txt" ]] || ! grep -q "^GS_WEB_PREFIX:.*=$prefix\$" "$cmake_dir/CMakeCache.txt"; then
  emcmake cmake -S . -B "$cmake_dir" -DCMAKE_BUILD_TYPE=MinSizeRel -DGS_WEB_PREFIX="$prefix" >/dev/null
fi
cmake --build "$cmake_dir" -j "$jobs"

mkdir -p "$out"
for f in index.html index.js index.wasm index.data; do
  cp "$cmake_dir/$f" "$out/$f"
done

total=0
for f in index.html index.js index.wasm index.data; do
  raw=$(stat -c %s "$out/$f")
  zipped=$(gzip -9 -c "$out/$f" | wc -c)
  total=$((total + zipped))
  printf 'web: %-11s %9d bytes, %9d gzipped\n' "$f" "$raw" "$zipped"
done
awk -v t="$total" 'BEGIN { printf "web: download %.2f MB gzipped (build/web/)\n", t / 1000000 }'
