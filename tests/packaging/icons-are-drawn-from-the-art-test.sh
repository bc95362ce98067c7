#!/usr/bin/env bash
# The committed icons and window icon are what tools/icons/make-icons.sh draws from the source
# art today: an edited SVG without its icons drawn again fails here.
#   icons-are-drawn-from-the-art-test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
bash "$source_dir/tools/icons/make-icons.sh" "$tmp"
status=0
while IFS= read -r file; do
  relative=${file#"$tmp"/}
  if ! cmp -s "$file" "$source_dir/$relative"; then
    echo "icons-test: $relative is not what make-icons.sh draws (run tools/icons/make-icons.sh)" >&2
    status=1
  fi
done < <(find "$tmp" -type f)
exit $status
