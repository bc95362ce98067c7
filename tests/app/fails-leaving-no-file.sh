#!/bin/sh
# Usage: fails-leaving-no-file.sh FILE COMMAND [ARGS...]
# Runs the game's COMMAND (on a data folder of its own) with every file it writes limited
# to 4 KB, as a disk that fills up while FILE is written, and passes when COMMAND exits
# non-zero and leaves neither FILE nor a temporary file beside it.
file=$1
shift
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
rm -f "$file" "$file".part*
status=0
(
  trap '' XFSZ  # the write fails with an error instead of the limit's signal
  ulimit -f 8
  exec "$@" --data-dir "$data"
) || status=$?
left=$(ls "$file" "$file".part* 2>/dev/null)
if [ "$status" -eq 0 ] || [ -n "$left" ]; then
  echo "$left"
  echo "fails-leaving-no-file: exit code $status; FILE or its temporary file left behind" >&2
  exit 1
fi
