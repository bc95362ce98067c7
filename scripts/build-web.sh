#!/usr/bin/env bash
# Builds the game for the browser into build/web/ (index.html, index.js, index.wasm,
# index.data, the CJK fonts, the manifest, icons and service worker, each also
# precompressed) and prints the download's sizes, compressed as scripts/serve-web.py sends
# them.
set -euo pipefail
cd "$(dirname "$0")/.."
# Debian's emscripten runs its JavaScript tools with the machine's node, which may be one
# that does not look in Debian's module folder (acorn and the rest live there).
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

prefix=$(bash scripts/install-web-deps.sh | tail -1)
jobs="${GS_WEB_JOBS:-6}"
cmake_dir=build/web-cmake
out=build/web

if [[ ! -f "$cmake_dir/CMakeCache.txt" ]] || ! grep -q "^GS_WEB_PREFIX:.*=$prefix\$" "$cmake_dir/CMakeCache.txt"; then
  emcmake cmake -S . -B "$cmake_dir" -DCMAKE_BUILD_TYPE=MinSizeRel -DGS_WEB_PREFIX="$prefix" >/dev/null
fi
cmake --build "$cmake_dir" -j "$jobs"

rm -rf "$out"
mkdir -p "$out"
for f in index.html index.js index.wasm index.data; do
  cp "$cmake_dir/$f" "$out/$f"
done
# The CJK fonts are files of their own beside the data package (see cmake/Web.cmake).
mkdir -p "$out/fonts"
cp "$cmake_dir"/fonts/NotoSansCJK*.otf "$out/fonts/"

python3 scripts/pack-web-page.py "$out"
