#!/bin/sh
# Usage: fails-with-one-line.sh PATTERN COMMAND [ARGS...]
# Passes when COMMAND exits non-zero and its output holds exactly one line matching PATTERN.
pattern=$1
shift
out=$("$@" 2>&1)
rc=$?
matches=$(printf '%s\n' "$out" | grep -c -- "$pattern")
if [ "$rc" -eq 0 ] || [ "$matches" -ne 1 ]; then
  printf '%s\n' "$out"
  echo "fails-with-one-line: exit code $rc, $matches lines matching \"$pattern\"" >&2
  exit 1
fi
