#!/bin/sh
# Usage: test-names-are-printable.sh BUILD_DIR
# Passes when no test name of the build carries a raw byte dump of a test parameter: such a
# dump holds uninitialised padding, so the names would change from one build to the next.
dumps=$(ctest --test-dir "$1" -N | grep 'byte object')
if [ -n "$dumps" ]; then
  printf '%s\n' "$dumps"
  echo "test-names-are-printable: give these parameters a PrintTo" >&2
  exit 1
fi
