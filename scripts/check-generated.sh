#!/usr/bin/env bash
# Fails, naming the files, when a street-art or menu-layout file in content/ differs from
# what its generator writes (tools/street-art/gen.py, tools/menu-layouts/gen.py, tools/task-texts/gen.py). The
# generators run on a copy, so the work tree is never touched. Fix: run the generator and
# commit its output.
set -euo pipefail
cd "$(dirname "$0")/.."
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r tools content "$copy/"
python3 "$copy/tools/street-art/gen.py" >/dev/null
python3 "$copy/tools/menu-layouts/gen.py" >/dev/null
python3 "$copy/tools/task-texts/gen.py" >/dev/null
if ! diff -rq content "$copy/content"; then
  echo "check-generated: content/ differs from what its generators write; run" \
       "tools/street-art/gen.py and tools/menu-layouts/gen.py and commit their output" >&2
  exit 1
fi
