#!/usr/bin/env bash
# Installs what the browser build needs and prints, as its last line, the folder that holds
# the game's libraries built for the browser.
#
# - Debian packages: the emscripten toolchain, binaryen, node-acorn, Chromium (for the browser
#   test) and the tools that unpack and prepare source packages.
# - The libraries (SDL2, SDL2_mixer, SDL2_ttf, SDL2_image, FreeType, HarfBuzz, FriBidi,
#   SQLite, libpng, zlib) built with emscripten from Debian's source packages. Sources come
#   through `apt-get source` under an apt configuration of our own that adds the deb-src
#   lines; the machine's apt configuration is left as it is. The result is cached outside the
#   work tree, in a folder named after the source versions and this script, so it is built
#   once: $GS_WEB_CACHE, or ~/.cache/gassy-street-web.
#
# emscripten's own ports are never used (they download from the internet): every library is
# built here and linked by its .a path.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
jobs="${GS_WEB_JOBS:-6}"
cache="${GS_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/gassy-street-web}"
log() { echo "install-web-deps: $*" >&2; }

# --- Debian packages --------------------------------------------------------------------
bash "$here/install-deps.sh" >&2
packages=(emscripten binaryen node-acorn chromium dpkg-dev xz-utils bzip2 tcl zopfli)
missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  log "installing ${missing[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq >&2
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# --- A private apt configuration with the source lines ----------------------------------
apt_dir="$cache/apt"
mkdir -p "$apt_dir/etc/sources.list.d" "$apt_dir/etc/apt.conf.d" "$apt_dir/etc/preferences.d" \
  "$apt_dir/lists/partial" "$apt_dir/archives/partial"
sources_file="$apt_dir/etc/sources.list.d/debian-src.sources"
{
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -e "$f" ]] && sed 's/^Types:.*$/Types: deb-src/' "$f" && echo
  done
  if [[ -f /etc/apt/sources.list ]]; then
    sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list > "$apt_dir/etc/sources.list.d/debian-src.list"
  fi
} > "$sources_file.new"
mv "$sources_file.new" "$sources_file"
cat > "$apt_dir/apt.conf" <<EOF
Dir::Etc "$apt_dir/etc";
Dir::Etc::sourcelist "/dev/null";
Dir::Etc::sourceparts "$apt_dir/etc/sources.list.d";
Dir::Etc::trusted "/etc/apt/trusted.gpg";
Dir::Etc::trustedparts "/etc/apt/trusted.gpg.d";
Dir::State::Lists "$apt_dir/lists";
Dir::Cache "$apt_dir";
Dir::Cache::archives "$apt_dir/archives";
APT::Sandbox::User "root";
EOF
papt() { APT_CONFIG="$apt_dir/apt.conf" "$@"; }
if ! compgen -G "$apt_dir/lists/*Sources*" >/dev/null; then
  log "reading Debian's source package lists (private apt configuration)"
  papt apt-get update -qq >&2
fi

# Source package -> folder name in the cache. The order is the build order.
source_packages=(zlib libpng1.6 freetype harfbuzz fribidi sqlite3 libsdl2 libsdl2-mixer libsdl2-ttf libsdl2-image)

# Versions offered, newest first.
offered_versions() {
  papt apt-cache showsrc "$1" 2>/dev/null | sed -n "s/^Version: //p" | sort -u -r -V
}
version_list=""
for p in "${source_packages[@]}"; do
  v=$(offered_versions "$p" | head -1)
  [[ -n "$v" ]] || { log "no source package $p in Debian's lists"; exit 1; }
  version_list+="$p=$v"$'\n'
done
emcc_version=$(emcc --version 2>/dev/null | head -1)
key=$( (printf '%s' "$version_list"; echo "$emcc_version"; cat "$0") | sha256sum | cut -c1-16)
root="$cache/$key"
prefix="$root/prefix"
if [[ -f "$prefix/.complete" ]]; then
  echo "$prefix"
  exit 0
fi

log "building the browser libraries into $root (once for these versions; about 10 minutes)"
rm -rf "$root"
mkdir -p "$root/src" "$root/build" "$prefix/include" "$prefix/lib"
printf '%s' "$version_list" > "$root/versions.txt"

# --- Sources ------------------------------------------------------------------------------
# The newest version whose files the mirror still serves (a security update's files may be
# gone from it while its list entry is not).
fetch_source() {
  local p="$1" v
  for v in $(offered_versions "$p"); do
    if (cd "$root/src" && papt apt-get source -qq "$p=$v" >/dev/null 2>"$root/build/fetch-$p.log"); then
      echo "$p=$v" >> "$root/fetched.txt"
      return 0
    fi
    log "source $p=$v could not be fetched, trying an older one"
  done
  log "no version of source package $p could be fetched (see $root/build/fetch-$p.log)"
  return 1
}
for p in "${source_packages[@]}"; do fetch_source "$p"; done
srcdir() { find "$root/src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -1; }

cflags=(-O2)
inc="$prefix/include"

# Compiles C or C++ files in parallel into one static library.
compile_into() {
  local lib="$1" out="$root/build/$1"
  shift
  mkdir -p "$out"
  local -a flags=() files=()
  while [[ $# -gt 0 && "$1" != "--" ]]; do flags+=("$1"); shift; done
  shift
  files=("$@")
  printf '%s\n' "${files[@]}" | xargs -P "$jobs" -I{} sh -c '
    src="$1"; shift; out="$1"; shift
    obj="$out/$(basename "$src").o"
    case "$src" in *.cc|*.cpp) compiler=em++ ;; *) compiler=emcc ;; esac
    $compiler "$@" -c "$src" -o "$obj"' _ {} "$out" "${cflags[@]}" "${flags[@]}"
  rm -f "$prefix/lib/lib$lib.a"
  emar rcs "$prefix/lib/lib$lib.a" "$out"/*.o
  log "built lib$lib.a"
}

# zlib
d=$(srcdir zlib)
cp "$d"/zlib.h "$d"/zconf.h "$inc/"
compile_into z -DHAVE_UNISTD_H -DHAVE_STDARG_H -- "$d"/{adler32,compress,crc32,deflate,gzclose,gzlib,gzread,gzwrite,infback,inffast,inflate,inftrees,trees,uncompr,zutil}.c

# libpng
d=$(srcdir libpng1.6)
cp "$d/scripts/pnglibconf.h.prebuilt" "$d/pnglibconf.h"
cp "$d"/png.h "$d"/pngconf.h "$d"/pnglibconf.h "$inc/"
compile_into png -I"$inc" -- "$d"/{png,pngerror,pngget,pngmem,pngpread,pngread,pngrio,pngrtran,pngrutil,pngset,pngtrans,pngwio,pngwrite,pngwtran,pngwutil}.c

# FreeType: its own CMake build, on our zlib (its own copy would clash with it), with the
# other optional codecs off.
d=$(srcdir freetype)
emcmake cmake -S "$d" -B "$root/build/freetype" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DFT_REQUIRE_ZLIB=ON \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$inc" \
  -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
  >"$root/build/freetype.log" 2>&1
cmake --build "$root/build/freetype" -j "$jobs" >>"$root/build/freetype.log" 2>&1
cmake --install "$root/build/freetype" >>"$root/build/freetype.log" 2>&1
log "built libfreetype.a"

# HarfBuzz: its one-file build, with FreeType.
d=$(srcdir harfbuzz)
mkdir -p "$inc/harfbuzz"
cp "$d"/src/hb*.h "$inc/harfbuzz/"
compile_into harfbuzz -DHAVE_FREETYPE=1 -I"$inc/freetype2" -fno-exceptions -fno-rtti -- "$d/src/harfbuzz.cc"

# FriBidi: its sources with the configuration its build would write.
d=$(srcdir fribidi)
fver=$(basename "$d" | sed 's/^fribidi-//')
IFS=. read -r fmaj fmin fmic <<<"$fver"
mkdir -p "$inc/fribidi" "$root/build/fribidi-config"
sed -e "s/@PACKAGE@/fribidi/; s/@PACKAGE_NAME@/GNU FriBidi/; s/@PACKAGE_BUGREPORT@//" \
  -e "s/@FRIBIDI_VERSION@/$fver/; s/@FRIBIDI_MAJOR_VERSION@/$fmaj/" \
  -e "s/@FRIBIDI_MINOR_VERSION@/$fmin/; s/@FRIBIDI_MICRO_VERSION@/$fmic/" \
  -e "s/@FRIBIDI_INTERFACE_VERSION@/4/g; s/@SIZEOF_INT@/4/; s/@FRIBIDI_MSVC_BUILD_PLACEHOLDER@//" \
  "$d/lib/fribidi-config.h.in" > "$inc/fribidi/fribidi-config.h"
cat > "$root/build/fribidi-config/config.h" <<'EOF'
#define HAVE_MEMMOVE 1
#define HAVE_MEMSET 1
#define HAVE_STRDUP 1
#define HAVE_STDLIB_H 1
#define HAVE_STRING_H 1
#define HAVE_STRINGS_H 1
#define HAVE_INTTYPES_H 1
#define HAVE_STDINT_H 1
#define HAVE_STRINGIZE 1
#define STDC_HEADERS 1
#define SIZEOF_INT 4
EOF
cp "$d"/lib/fribidi*.h "$inc/fribidi/"
compile_into fribidi -DHAVE_CONFIG_H -I"$root/build/fribidi-config" -I"$inc/fribidi" -I"$d/lib" -- "$d"/lib/*.c

# SQLite: the one-file source made by its own build on this machine, then compiled for the
# browser (one thread; no loadable extensions).
d=$(srcdir sqlite3)
mkdir -p "$root/build/sqlite-amalgamation"
(cd "$root/build/sqlite-amalgamation" && "$d/configure" --disable-tcl >"$root/build/sqlite.log" 2>&1 &&
  make -j "$jobs" sqlite3.c >>"$root/build/sqlite.log" 2>&1)
cp "$root/build/sqlite-amalgamation/sqlite3.h" "$inc/"
compile_into sqlite3 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -- "$root/build/sqlite-amalgamation/sqlite3.c"

# SDL2: its own CMake build for emscripten, one thread.
d=$(srcdir libsdl2)
emcmake cmake -S "$d" -B "$root/build/sdl2" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF >"$root/build/sdl2.log" 2>&1
cmake --build "$root/build/sdl2" -j "$jobs" >>"$root/build/sdl2.log" 2>&1
cmake --install "$root/build/sdl2" >>"$root/build/sdl2.log" 2>&1
rm -f "$prefix/lib/libSDL2main.a"
log "built libSDL2.a"
sdl_inc="$inc/SDL2"

# SDL2_mixer: WAV only (the game's sounds are made in memory).
d=$(srcdir libsdl2-mixer)
cp "$d/include/SDL_mixer.h" "$sdl_inc/"
compile_into SDL2_mixer -DMUSIC_WAV -I"$sdl_inc" -I"$d/include" -I"$d/src" -I"$d/src/codecs" -- \
  "$d"/src/*.c "$d"/src/codecs/*.c

# SDL2_ttf with HarfBuzz.
d=$(srcdir libsdl2-ttf)
cp "$d/SDL_ttf.h" "$sdl_inc/"
compile_into SDL2_ttf -DTTF_USE_HARFBUZZ=1 -I"$sdl_inc" -I"$inc/freetype2" -I"$inc/harfbuzz" -- "$d/SDL_ttf.c"

# SDL2_image: PNG (through libpng) only.
d=$(srcdir libsdl2-image)
cp "$d/SDL_image.h" "$sdl_inc/"
compile_into SDL2_image -DLOAD_PNG -I"$sdl_inc" -I"$inc" -- $(ls "$d"/IMG*.c | grep -v IMG_WIC.c)

cp "$root/fetched.txt" "$prefix/versions.txt"
touch "$prefix/.complete"
log "browser libraries ready in $prefix"
echo "$prefix"
