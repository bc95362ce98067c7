#!/usr/bin/env bash
# Builds the Debian package of this build (CPack), installs it into an empty root with dpkg
# (no real install), and plays the headless demo from the installed files. The package must
# depend on every library the game opens by name at run time, hold only the game's files
# under share/, the licences beside what they cover, and desktop files that validate.
#   debian-package-test.sh BUILD_DIR DEMO_LINE
set -euo pipefail
build=$1
demo_line=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "debian-package-test: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$tmp/out" >"$tmp/cpack.log" 2>&1) ||
  { cat "$tmp/cpack.log" >&2; fail "cpack could not build the package"; }
deb=$(ls "$tmp"/out/gassy-street_*.deb)

# Each library the game loads by name (a file name compiled into it that the dynamic linker
# does not load, which dpkg-shlibdeps sees) comes from a package the .deb depends on. Names
# are taken whole, every number after ".so" (libcpp-httplib.so.0.11 is a linked one).
depends=$(dpkg-deb -f "$deb" Depends)
game_in_build="$build/gassy-street"
linked=$(objdump -p "$game_in_build" | awk '$1 == "NEEDED" { print $2 }')
loaded=$(grep -aoE 'lib[A-Za-z0-9_+-]+([.][0-9]+)*[.]so([.][0-9]+)+' "$game_in_build" | sort -u | grep -vxF "$linked")
[[ -n "$loaded" ]] || fail "found no library the game loads by name"
for library in $loaded; do
  owners=$(dpkg-query -S "*/$library" 2>/dev/null | cut -d: -f1 | tr -d ' ' | tr ',' '\n' | sort -u)
  [[ -n "$owners" ]] || fail "no installed package holds $library"
  declared=
  for owner in $owners; do
    grep -qE "(^|, )$owner( |,|$)" <<<"$depends" && declared=$owner
  done
  [[ -n "$declared" ]] ||
    fail "the game loads $library at run time but the package depends on none of $owners (Depends: $depends)"
done

# An empty root of dpkg's own: the real system stays untouched. The libraries come from the
# machine, so dpkg is told not to look for them in the empty root.
root="$tmp/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
dpkg --root="$root" --log=/dev/null --force-depends --force-not-root --force-script-chrootless \
  -i "$deb" >"$tmp/dpkg.log" 2>&1 || { cat "$tmp/dpkg.log" >&2; fail "dpkg could not install it"; }
dpkg --root="$root" -s gassy-street | grep -q "^Status: install ok installed" ||
  fail "dpkg does not list the package as installed"

usr="$root/usr"
share="$usr/share/gassy-street"
for file in bin/gassy-street share/doc/gassy-street/LICENSE share/gassy-street/fonts/OFL.txt \
  share/applications/net.gassystreet.GassyStreet.desktop \
  share/metainfo/net.gassystreet.GassyStreet.metainfo.xml \
  share/icons/hicolor/scalable/apps/net.gassystreet.GassyStreet.svg \
  share/icons/hicolor/256x256/apps/net.gassystreet.GassyStreet.png \
  share/man/man6/gassy-street.6 share/gassy-street/content/Localization.csv \
  share/gassy-street/content/WindowIcon.bmp; do
  [[ -s "$usr/$file" ]] || fail "the package installs no /usr/$file"
done
strays=$(find "$usr/share" -name '*.md')
[[ -z "$strays" ]] || fail "the package installs developer notes: $strays"
desktop-file-validate "$usr/share/applications/net.gassystreet.GassyStreet.desktop" ||
  fail "the installed desktop entry is not valid"
appstreamcli validate --no-net "$usr/share/metainfo/net.gassystreet.GassyStreet.metainfo.xml" \
  >/dev/null || fail "the installed metainfo is not valid"

# The installed game plays from its own files; its log goes into the data folder.
out=$(env -u GS_CONTENT_DIR -u GS_FONT_DIR SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "$usr/bin/gassy-street" --headless --demo --seed 1 --data-dir "$tmp/data" 2>"$tmp/log") ||
  { cat "$tmp/log" >&2; fail "the installed game failed"; }
[[ "$out" == "$demo_line" ]] || fail "the installed demo printed '$out', not '$demo_line'"
grep -qF "Content folder: $share/content; fonts: $share/fonts" "$tmp/log" ||
  { cat "$tmp/log" >&2; fail "the installed game did not use its own content and fonts"; }
! grep -q "\[error\]" "$tmp/log" || { cat "$tmp/log" >&2; fail "the installed game logged errors"; }
grep -qF "Random seed 1" "$tmp/data/gassy-street.log" || fail "no log file in the data folder"
"$usr/bin/gassy-street" --version | grep -qx "gassy-street [0-9.]*" || fail "no --version"
echo "debian-package-test: $(basename "$deb") installs into an empty root and plays there"
