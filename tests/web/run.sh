#!/usr/bin/env bash
# A test of the web edition: builds it (scripts/web build), with the tests'
# own npm packages (puppeteer-core, axe-core) beside xterm.js, then runs one
# of the browser tests in headless Chromium: browser.mjs by default, which
# plays the page against the terminal edition, or the one TEST names.
#   run.sh SOURCEDIR WEBSCREENS ARTEFACTS [FIGURES]
#   TEST=keys.mjs run.sh SOURCEDIR WEBSCREENS ARTEFACTS
# Tests run side by side share one build, made by one of them at a time.
set -euo pipefail
source=$1 screens=$2 artefacts=$3
shift 3
mkdir -p "$source/build"
exec 9>"$source/build/.web.lock"
flock 9
# Every package of the lock file, the tests' too; again only when it has
# changed since, or when scripts/web has installed only what playing needs.
lock=$source/web/package-lock.json modules=$source/web/node_modules
if ! cmp -s "$lock" "$modules/.guts-test-lock" 2>/dev/null; then
  (cd "$source/web" && npm ci --ignore-scripts --no-audit --no-fund)
  cp "$lock" "$modules/.guts-lock"
  cp "$lock" "$modules/.guts-test-lock"
fi
"$source/scripts/web" build
flock -u 9
exec 9>&-
exec node "$source/tests/web/${TEST:-browser.mjs}" "$source/web" "$source/build/web/site" "$screens" \
  "$artefacts" "$@"
