#!/usr/bin/env bash
# The browser build's tests: builds the native game and the score service (optimised) and the
# web page, compares the web build under node with the native build, checks the page server,
# then plays the served page in a headless Chromium, with the score service on a PostgreSQL
# cluster of its own that with-database.sh starts and stops. Screenshots land in
# build/test-web/.
set -euo pipefail
cd "$(dirname "$0")/.."
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

# Built as on a fresh machine: nothing in the environment tells node where Debian keeps
# its modules (the build's own scripts do).
env -u NODE_PATH bash scripts/build-web.sh
cmake --preset release >/dev/null
cmake --build build/release -j "${GS_WEB_JOBS:-6}" --target gassy-street gassy-scores

out=build/test-web
mkdir -p "$out"
failed=0
python3 tests/web/compare_runs.py --native build/release/gassy-street --page build/web --out "$out" || failed=1
python3 tests/web/serve_web_test.py || failed=1
bash server/scripts/with-database.sh python3 tests/web/browser_walk.py --out "$out" "$@" || failed=1
exit $failed
