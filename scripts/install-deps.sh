#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and run.
# Quiet and quick when everything is there; apt-get update only when something is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev
  libfribidi-dev libharfbuzz-dev
  fonts-noto-core fonts-noto-cjk python3-fonttools
  nlohmann-json3-dev libsqlite3-dev libfmt-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool hyperfine sox
  desktop-file-utils appstream librsvg2-bin dpkg-dev file
  postgresql libpqxx-dev libcpp-httplib-dev
  brotli  # the browser page, served precompressed (make serve-web)
  python3 clang-format clang libclang-rt-dev
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "install-deps: installing ${missing[*]}"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
